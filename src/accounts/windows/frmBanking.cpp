#include "accounts/windows/frmBanking.h"

#include "accounts/windows/Texts.h"
#include "core/windows/Navigator.h"
#include "core/windows/TypedAmounts.h"
#include "platform/system/Clock.h"

namespace duzo::accounts {
namespace {

constexpr int kCashTab = 0;

constexpr auto kCashDiffers =
    "The cash amount banked is not equal to the total payments received.\n"
    "Please note that all the ticked payment records will be marked as deposited.\n\n"
    "Continue?";

} // namespace

void frmBanking::ShowYourself()
{
    auto& form = Instance<frmBanking>();
    form.SSTab->Select(kCashTab);
    form.LoadAccountAndDate();
    form.LoadBankingIntoGrid();
    form.ShowOrBringToFront();
}

frmBanking::frmBanking() : Form("frmBanking", "Banking")
{
    LayOut();
    On(grdBanking->DblClick, &frmBanking::cmdLoad_Click);
    OnClick(cmdLoad, &frmBanking::cmdLoad_Click);
    OnClick(cmdDelete, &frmBanking::cmdDelete_Click);
    OnClick(cmdPrint, &frmBanking::cmdPrint_Click);
    OnClick(cmdReload, &frmBanking::LoadBankingIntoGrid);
    OnClick(cmdLoadCurrent, &frmBanking::cmdLoadCurrent_Click);
    OnClick(cmdSave, &frmBanking::cmdSave_Click);
    OnClick(cmdClose, &Form::Close);
}

void frmBanking::LayOut()
{
    grdBanking->SetColumns({
        {.heading = "Deposit date", .kind = ColumnKind::Date},
        {.heading = "Cash deposited", .kind = ColumnKind::Amount},
        {.heading = "Total amount deposited", .kind = ColumnKind::Amount},
    });
    SSTab->AddPage("Cash", tabCash)
        ->AddPage("Cheque", tabCheques)
        ->AddPage("Cards / Electronic / Other", tabCards);
    const Column previous{grdBanking, Row{cmdLoad, cmdDelete, cmdPrint, cmdReload, Stretch}};
    const Column deposit{
        Row{cmdLoadCurrent, Stretch},
        Hint("Tick which of the following you have deposited. Click on the column header to sort the list."),
        Grow(SSTab),
        Row{"Bank account", cmbBankAccount, "Deposit date", dtDateBanked},
        Row{Stretch, cmdSave, cmdClose},
    };
    SetContents(Row{Grow(Group{"List of previous banking records", previous}, 4), Gap, Grow(deposit, 5)});
    FillMDIClient();
    SetTabOrder({cmdLoadCurrent});
    dtDateBanked->setToolTip("What date you're going to bank it");
    cmdClose->CausesValidation = false;
}

void frmBanking::LoadAccountAndDate()
{
    const auto account = cmbBankAccount->CurrentKey<BankAccountID>();
    LoadComboItems(cmbBankAccount, BankAccountChoices());
    if (CurrentBanking_ID)
        SelectComboByItemData(cmbBankAccount, account);
    else
        dtDateBanked->SetDate(Today());
}

void frmBanking::LoadBankingIntoGrid()
{
    mBankings = ListBankings();
    grdBanking->Fill(mBankings, [](const Banking& banking) {
        return GridRow{.key = banking.id, .cells = {banking.day, banking.cashBanked, banking.totalBanked}};
    });
}

void frmBanking::LoadPayments(BankingID banking)
{
    Takings takings = TakingsOf(banking);
    CurrentBanking_ID = banking;
    tabCash->LoadPayments(std::move(takings.cash));
    tabCheques->LoadPayments(std::move(takings.cheques));
    tabCards->LoadPayments(std::move(takings.cards));
    SSTab->Select(kCashTab);
}

std::optional<Banking> frmBanking::RequireSelection(const QString& refusal) const
{
    if (const auto banking = grdBanking->CurrentKey<BankingID>())
        return *std::ranges::find(mBankings, *banking, &Banking::id);
    Refuse(refusal);
    return std::nullopt;
}

void frmBanking::cmdLoadCurrent_Click()
{
    LoadPayments({});
    cmbBankAccount->Select(std::nullopt);
    dtDateBanked->SetDate(Today());
    grdBanking->SelectNone();
}

void frmBanking::cmdLoad_Click()
{
    const auto banking = RequireSelection("Please select a record to load.");
    if (!banking)
        return;
    LoadPayments(banking->id);
    SelectComboByItemData(cmbBankAccount, banking->account);
    dtDateBanked->SetDate(banking->day);
    tabCash->txtDeposited->SetAmount(banking->cashBanked);
    tabCash->txtUnDeposited->SetAmount(banking->cashUnbanked);
}

void frmBanking::cmdDelete_Click()
{
    const auto banking = RequireSelection("Please select a record to delete.");
    if (!banking ||
        !Confirm("Are you sure you want to delete this banking dated " + FormatShortDate(banking->day) + "?"))
        return;
    DeleteBanking(banking->id);
    grdBanking->RemoveRow(*grdBanking->CurrentRow());
    cmdLoadCurrent_Click();
}

void frmBanking::cmdPrint_Click()
{
    if (const auto banking = RequireSelection("Please select a record to print."))
        Navigate().PrintPayInSlip(banking->id);
}

bool frmBanking::IsDepositValid()
{
    const auto cash = tabCash->txtDeposited->Amount();
    if (!cash || cash->IsNegative())
        Refuse("Please re-enter the amount of cash banked.", tabCash->txtDeposited);
    else if (!cmbBankAccount->ListIndex())
        Refuse("Please select which bank account you have banked to.", cmbBankAccount);
    else if (!tabCards->txtDeposited->Amount())
        Refuse(kInvalidAmount, tabCards->txtDeposited);
    else
        return true;
    return false;
}

Deposit frmBanking::Entered() const
{
    return {
        .banking = CurrentBanking_ID,
        .account = cmbBankAccount->CurrentKey<BankAccountID>(),
        .day = dtDateBanked->Date(),
        .cashBanked = AmountIn(tabCash->txtDeposited),
        .cashUnbanked = AmountIn(tabCash->txtUnDeposited),
        .cardsBanked = AmountIn(tabCards->txtDeposited),
        .listed = {tabCash->Payments(), tabCheques->Payments(), tabCards->Payments()},
    };
}

void frmBanking::cmdSave_Click()
{
    if (!IsDepositValid())
        return;
    const Deposit deposit = Entered();
    if (!BanksAllCash(deposit) && !Confirm(kCashDiffers))
        return;
    CurrentBanking_ID = SaveBanking(deposit);
    Navigate().PrintPayInSlip(CurrentBanking_ID);
    LoadBankingIntoGrid();
    cmdLoadCurrent_Click();
}

} // namespace duzo::accounts
