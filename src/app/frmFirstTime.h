#pragma once

#include "platform/widgets/Widgets.h"

namespace duzo {

/// The first-run assistant: the steps by which a new owner describes the business.
class frmFirstTime : public Form {
public:
    /// Until it has been finished once, it is shown at every start.
    static bool WasFinished();
    static void ShowYourself();

private:
    frmFirstTime();

    Button* Step(const QString& name, const QString& caption, std::function<void()> open);
    void cmdFinish_Click();

    Button* cmdFinish = new Button(this, "cmdFinish", "&Finish");
    Button* cmdLater = new Button(this, "cmdLater", "&Later", "Shows these steps again at the next start");
};

} // namespace duzo
