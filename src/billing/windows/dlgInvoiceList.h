#pragma once

#include "core/PrintChoices.h"
#include "platform/widgets/Widgets.h"

namespace duzo::billing {

/// Asks for the period and the order of the invoice list report. It stays open for the next.
class dlgInvoiceList : public Form {
public:
    static void ShowYourself();

    dlgInvoiceList();

private:
    InvoiceListOrder ChosenOrder() const;

    DatePicker* dtStartDate = new DatePicker(this, "dtStartDate");
    DatePicker* dtEndDate = new DatePicker(this, "dtEndDate");
    OptionButton* optByName = new OptionButton(this, "optByName", "Name", true);
    OptionButton* optInvoiceNo = new OptionButton(this, "optInvoiceNo", "Invoice Number");
    OptionButton* optByDate = new OptionButton(this, "optByDate", "Date");
};

} // namespace duzo::billing
