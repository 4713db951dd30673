#pragma once

#include "platform/widgets/Widgets.h"

namespace duzo::clients {

/// Asks for one date.
class dlgFromDate : public Form {
public:
    /// For a monthly invoice run; nothing when cancelled.
    static std::optional<QDate> GetGenerationDate();
    /// Asks since when, and prints what has been left undone up to today.
    static void ShowOverdueDuzo();

private:
    dlgFromDate();
    static std::optional<QDate> Ask(const QString& label, QDate proposal);

    bool mCancelled = true;

    Label* lblDate = new Label(this, "lblDate");
    DatePicker* dtpFrom = new DatePicker(this, "dtpFrom");
    Button* cmdOK = new Button(this, "cmdOK", "OK");
    Button* cmdCancel = new Button(this, "cmdCancel", "&Cancel");
};

} // namespace duzo::clients
