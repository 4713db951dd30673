#include "reports/windows/dlgDateWithClients.h"

#include "platform/system/Clock.h"
#include "reports/financial/rptPayments.h"
#include "reports/rptWorkDone.h"
#include "reports/windows/frmReportViewer.h"

namespace duzo::reports {

void dlgDateWithClients::LoadDatesWithClients(Mode mode)
{
    dlgDateWithClients dialog(mode);
    const DateRange month = MonthOf(Today());
    dialog.dtFrom->SetDate(month.from);
    dialog.dtTo->SetDate(month.to);
    dialog.grdClients->Fill(ClientsToChooseFrom(), [](const ClientToChoose& client) {
        return GridRow{.key = client.id, .cells = {false, client.id, client.name, client.status}};
    });
    dialog.ShowModal();
}

dlgDateWithClients::dlgDateWithClients(Mode mode) : Form("dlgDateWithClients", "Please select"), mMode(mode)
{
    SetContents(Column{
        Row{"&From", dtFrom, "&To", dtTo, Stretch},
        grdClients,
        Row{chkTickUntickAll, chkSummaryOnly, Stretch},
        fraPaymentOptions->With(Column{Row{optByClient, optByPaymentDate, optByAccount, Stretch}, lblNote}),
        Row{Stretch, cmdPreview, cmdCancel},
    });
    SetPreferredSize(540, 600);
    SetDefaultButton(cmdPreview);
    SetCancelButton(cmdCancel);
    cmdCancel->CausesValidation = false;
    fraPaymentOptions->setVisible(mode == Mode::PaymentsReceived);
    lblNote->hide();

    OnClick(chkTickUntickAll, [this] { grdClients->SetAllTicks(chkTickUntickAll->IsTicked()); });
    for (OptionButton* option : {optByClient, optByPaymentDate, optByAccount})
        OnClick(option, [this] { lblNote->setVisible(optByAccount->IsChosen()); });
    OnClick(cmdPreview, &dlgDateWithClients::PrintReport);
    OnClick(cmdCancel, &Form::Close);
}

PaymentOrder dlgDateWithClients::ChosenOrder() const
{
    if (optByClient->IsChosen())
        return PaymentOrder::Client;
    return optByAccount->IsChosen() ? PaymentOrder::Account : PaymentOrder::Date;
}

void dlgDateWithClients::PrintReport()
{
    SetClientsToPrint(grdClients->TickedKeys<ClientID>());
    const DateRange period{dtFrom->Date(), dtTo->Date()};
    if (mMode == Mode::PaymentsReceived)
        ShowReport(PrintPayments, period, ChosenOrder(), chkSummaryOnly->IsTicked());
    else
        ShowReport(PrintWorkDoneForClients, period, chkSummaryOnly->IsTicked());
}

} // namespace duzo::reports
