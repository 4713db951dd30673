#pragma once

#include "core/windows/OkCancelDialog.h"

namespace duzo::quotes {

/// Asks for the day to which a quote is put off.
class dlgQuotePostponed : public OkCancelDialog {
public:
    /// Opens on the proposal, or on tomorrow without one. Gives no date when cancelled.
    static QDate GetDate(QDate proposal);

private:
    dlgQuotePostponed();

    Label* Label1 = new Label(this, "Label1", "When are you going to do this quote?");
    DatePicker* calDate = new DatePicker(this, "calDate", {.withWeekday = true});
};

} // namespace duzo::quotes
