#pragma once

#include "core/PrintChoices.h"
#include "platform/widgets/Widgets.h"

namespace duzo::accounts {

/// Asks for the period and the order of the purchases report, and stays open for another.
class dlgExpenses : public Form {
public:
    static void ShowYourself();

private:
    dlgExpenses();

    PurchaseOrder ChosenOrder() const;

    DatePicker* dtFrom = new DatePicker(this, "dtFrom");
    DatePicker* dtTo = new DatePicker(this, "dtTo");
    OptionButton* optDatePurchased = new OptionButton(this, "optDatePurchased", "By Purchase date", true);
    OptionButton* optSupplier = new OptionButton(this, "optSupplier", "By Supplier");
    OptionButton* optExpenseAccount = new OptionButton(this, "optExpenseAccount", "By Account");
    Label* lblByAccountNote =
        new Label(this, "lblByAccountNote",
                  "Note: This report is based on the Account amount and not the actual purchase amount...",
                  LabelStyle::Hint);
    Button* cmdView = new Button(this, "cmdView", "OK");
    Button* cmdCancel = new Button(this, "cmdCancel", "&Cancel");
};

} // namespace duzo::accounts
