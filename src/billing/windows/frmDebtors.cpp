#include "billing/windows/frmDebtors.h"

#include "billing/modDebtors.h"
#include "core/Balances.h"
#include "core/windows/Navigator.h"
#include "platform/paper/windows/PrintGrid.h"

namespace duzo::billing {

/// One of the two tabs.
class AccountsPage : public Panel {
public:
    struct Names {
        QString grid;
        QString refreshButton;
        QString printButton;
        QString printout;
    };

    AccountsPage(QWidget* parent, Standing standing, const CheckBox* activeOnly, const Names& names)
        : Panel(parent, {}), mStanding(standing), chkActiveClients(activeOnly),
          grdAccounts(new Grid(this, names.grid,
                               {
                                   {.heading = "Client ", .width = 2490, .stretch = true},
                                   {.heading = "Status", .width = 2400},
                                   {.heading = "Phone", .width = 2400},
                                   {.heading = "Amount owing", .kind = ColumnKind::Amount, .width = 2000},
                               }))
    {
        auto* cmdRefresh = new Button(this, names.refreshButton, "Refresh list");
        auto* cmdPrint = new Button(this, names.printButton, "Print");
        SetContents(Column{grdAccounts, Row{cmdRefresh, cmdPrint}});
        On(grdAccounts->DblClick,
           [this] { Navigate().OpenClientInSharedWindow(grdAccounts->CurrentKey<ClientID>().value()); });
        OnClick(cmdRefresh, &AccountsPage::LoadList);
        OnClick(cmdPrint, [this, title = names.printout] { PrintGrid(*grdAccounts, title); });
    }

    void LoadList()
    {
        const Accounts which = chkActiveClients->IsTicked() ? Accounts::Current : Accounts::All;
        grdAccounts->Fill(OpenAccounts(mStanding, which), [](const OpenAccount& account) {
            return GridRow{.key = account.client,
                           .cells = {account.name, account.status, account.phone, account.owing}};
        });
        if (mStanding == Standing::Debtor)
            grdAccounts->Select(0);
    }

private:
    Standing mStanding;
    const CheckBox* chkActiveClients;
    Grid* grdAccounts;
};

void frmDebtors::ShowYourself()
{
    frmDebtors& form = Instance<frmDebtors>();
    form.RecalculateAmountOwing();
    form.ShowOrBringToFront();
}

frmDebtors::frmDebtors()
    : Form("frmDebtors", "Debtors/Creditors"),
      mDebtors(new AccountsPage(this, Standing::Debtor, chkActiveClients,
                                {"grdDebtor", "cmdRefreshDebtor", "cmdPrintGrid", "Debtors list"})),
      mCreditors(new AccountsPage(this, Standing::Creditor, chkActiveClients,
                                  {"grdCreditor", "cmdRefreshCreditor", "cmdPrintGrid2", "Creditors list"}))
{
    auto* ssTab = new Tabs(this, "ssTab");
    auto* cmdRecalculateAmountOwing =
        new Button(this, "cmdRecalculateAmountOwing", "Recalculate Amount Owing ");
    auto* cmdClientsDuzoAndPayments =
        new Button(this, "cmdClientsDuzoAndPayments", "Client's jobs and payments");
    auto* cmdClose = new Button(this, "cmdClose", "&Cancel");
    SetContents(Column{
        chkActiveClients,
        Hint(" Tips: On the list, click on the column header to sort to that field. Double-click to view the "
             "client details..."),
        ssTab->AddPage("Debtor", mDebtors)->AddPage("Creditor", mCreditors),
        Hint(" Note: Amount owing of client is being calculated by subtracting the Total amount of Payments "
             "from Total amount of Duzo done."),

        Row{cmdRecalculateAmountOwing, cmdClientsDuzoAndPayments, Stretch, cmdClose},
    });
    FillMDIClient();
    SetCancelButton(cmdClose);
    OnClick(chkActiveClients, &frmDebtors::LoadLists);
    OnClick(cmdRecalculateAmountOwing, &frmDebtors::RecalculateAmountOwing);
    OnClick(cmdClientsDuzoAndPayments, [] { Navigate().OpenJobsAndPaymentsChecker(); });
    OnClick(cmdClose, &Form::Close);
}

void frmDebtors::LoadLists()
{
    mDebtors->LoadList();
    mCreditors->LoadList();
}

void frmDebtors::RecalculateAmountOwing()
{
    RecomputeBilledClients();
    LoadLists();
}

} // namespace duzo::billing
