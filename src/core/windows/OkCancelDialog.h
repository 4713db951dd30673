#pragma once

#include "platform/widgets/Widgets.h"

namespace duzo {

/// A dialog that only asks. However it is left it is hidden, so an Instance keeps what was entered.
class OkCancelDialog : public Form {
protected:
    OkCancelDialog(const QString& name, const QString& caption);

    /// Waits for the user. True when the dialog was left with OK.
    bool ShowUntilAnswered();

    Button* cmdOK = new Button(this, "cmdOK", "OK");
    Button* cmdCancel = new Button(this, "cmdCancel", "&Cancel");

private:
    bool mCancelled = true;
};

} // namespace duzo
