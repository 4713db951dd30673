#include "billing/windows/dlgInvoiceList.h"

#include "core/windows/Navigator.h"
#include "platform/system/Clock.h"

namespace duzo::billing {

void dlgInvoiceList::ShowYourself()
{
    Instance<dlgInvoiceList>().ShowOrBringToFront();
}

dlgInvoiceList::dlgInvoiceList() : Form("dlgInvoiceList", "Report criteria")
{
    auto* cmdOK = new Button(this, "cmdOK", "OK");
    auto* cmdCancel = new Button(this, "cmdCancel", "&Cancel");
    SetContents(Column{
        Group{"Date range", Row{"From", dtStartDate, "To", dtEndDate}},
        Group{"Sort order", Column{optByName, optInvoiceNo, optByDate}},
        Row{Stretch, cmdOK, cmdCancel},
    });
    SetDefaultButton(cmdOK);
    SetCancelButton(cmdCancel);
    OnClick(cmdOK, [this] {
        Navigate().PrintInvoiceList({dtStartDate->Date(), dtEndDate->Date()}, ChosenOrder());
    });
    OnClick(cmdCancel, &Form::Close);

    const DateRange month = MonthOf(Today());
    dtStartDate->SetDate(month.from);
    dtEndDate->SetDate(month.to);
}

InvoiceListOrder dlgInvoiceList::ChosenOrder() const
{
    if (optByName->IsChosen())
        return InvoiceListOrder::Client;
    return optInvoiceNo->IsChosen() ? InvoiceListOrder::InvoiceNumber : InvoiceListOrder::Date;
}

} // namespace duzo::billing
