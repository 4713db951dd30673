#include "billing/windows/dlgMonthlyInvoices_Reminder.h"

#include "billing/modInvoiceOptions.h"
#include "platform/system/Clock.h"

namespace duzo::billing {

void dlgMonthlyInvoices_Reminder::ShowYourself()
{
    dlgMonthlyInvoices_Reminder form;
    form.chkYesPlease->SetTicked(MonthlyReminder().isValid());
    form.chkYesPlease_Click();
    form.txtDate->SetDate(Today().addMonths(1));
    form.ShowModal();
}

dlgMonthlyInvoices_Reminder::dlgMonthlyInvoices_Reminder()
    : Form("dlgMonthlyInvoices_Reminder", "Monthly invoice reminder")
{
    auto* cmdOK = new Button(this, "cmdOK", "OK");
    SetContents(Column{
        "Would you like to be reminded to print monthly invoices at a later date?",
        Row{chkYesPlease, txtDate},
        Row{Stretch, cmdOK},
    });
    SetDefaultButton(cmdOK);
    OnClick(chkYesPlease, &dlgMonthlyInvoices_Reminder::chkYesPlease_Click);
    OnClick(cmdOK, &dlgMonthlyInvoices_Reminder::cmdOK_Click);
}

void dlgMonthlyInvoices_Reminder::chkYesPlease_Click()
{
    txtDate->setEnabled(chkYesPlease->IsTicked());
}

void dlgMonthlyInvoices_Reminder::cmdOK_Click()
{
    SaveMonthlyReminder(chkYesPlease->IsTicked() ? txtDate->Date() : QDate());
    Close();
}

} // namespace duzo::billing
