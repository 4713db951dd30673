#pragma once

#include "core/windows/OkCancelDialog.h"

namespace duzo::clients {

/// Asks for one date.
class dlgFromDate : public OkCancelDialog {
public:
    /// For a monthly invoice run; nothing when cancelled.
    static std::optional<QDate> GetGenerationDate();
    /// Asks since when, and prints what has been left undone up to today.
    static void ShowOverdueDuzo();

private:
    dlgFromDate();
    static std::optional<QDate> Ask(const QString& label, QDate proposal);

    Label* lblDate = new Label(this, "lblDate");
    DatePicker* dtpFrom = new DatePicker(this, "dtpFrom");
};

} // namespace duzo::clients
