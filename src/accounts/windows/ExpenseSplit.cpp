#include "accounts/windows/ExpenseSplit.h"

#include "accounts/windows/Texts.h"
#include "core/Choices.h"
#include "core/Tax.h"
#include "core/windows/TypedAmounts.h"

#include <QClipboard>

namespace duzo::accounts {

ExpenseSplit::ExpenseSplit(QWidget* parent, Owner owner)
    : Panel(parent, "fraExpenseAccounts"), mOwner(std::move(owner))
{
    grdExpenseAccounts->SetColumns({
        {.heading = "Expense account", .width = 1635, .stretch = true},
        {.heading = "Amount", .kind = ColumnKind::Amount, .width = 1400},
        {.heading = TaxCaption(), .kind = ColumnKind::Amount, .width = 1400},
    });
    auto* lblGST = new Label(this, "lblAccountGST", TaxCaption());
    const Column editor{
        grdExpenseAccounts,
        Fields{
            {"Expense account", cmbExpenseAccount},
            {"Amount", Row{txtAccountAmount, cmdPast, lblGST, txtAccountGST, Stretch}},
        },
        Row{cmdAddExpenseAccount, cmdUpdateExpenseAccount, cmdRemoveExpenseAccount, Stretch,
            lblAccountTotals},
    };
    SetContents(Group{"List of Expense accounts (click an item to select)", editor});
    LoadComboItems(cmbExpenseAccount, AccountChoices(AccountType::Expense));

    OnClick(grdExpenseAccounts, &ExpenseSplit::grdExpenseAccounts_Click);
    On(grdExpenseAccounts->CurrentRowChanged, &ExpenseSplit::grdExpenseAccounts_Click);
    OnValidate(txtAccountAmount, &ExpenseSplit::txtAccountAmount_Validate);
    OnClick(cmdPast, &ExpenseSplit::cmdPast_Click);
    OnClick(cmdAddExpenseAccount, [this] { SaveAccount(Save::AsNew); });
    OnClick(cmdUpdateExpenseAccount, [this] { SaveAccount(Save::OverSelected); });
    OnClick(cmdRemoveExpenseAccount, &ExpenseSplit::cmdRemoveExpenseAccount_Click);
}

void ExpenseSplit::LoadAccounts(PurchaseID purchase)
{
    mPurchaseID = purchase;
    mLines = ExpenseLinesOf(purchase);
    grdExpenseAccounts->Fill(mLines, [](const ExpenseLine& line) {
        return GridRow{.key = line.id, .cells = {line.accountName, line.amount, line.tax.value_or(Money())}};
    });
    lblAccountTotals->setText("Total = " + FormatCurrency(TotalOf(mLines)));
    ShowLine({});
}

void ExpenseSplit::Propose(GLAccountID account)
{
    SelectComboByItemData(cmbExpenseAccount, account);
}

void ExpenseSplit::ShowLine(const ExpenseLine& line)
{
    mSelectedLine = line.id;
    SelectComboByItemData(cmbExpenseAccount, line.account);
    txtAccountAmount->SetAmount(line.amount);
    txtAccountGST->SetAmount(line.tax.value_or(Money()));
}

void ExpenseSplit::grdExpenseAccounts_Click()
{
    if (const auto line = grdExpenseAccounts->CurrentKey<GLEntryID>())
        ShowLine(*std::ranges::find(mLines, *line, &ExpenseLine::id));
}

bool ExpenseSplit::txtAccountAmount_Validate()
{
    ShowAsCurrency(txtAccountAmount, Money());
    txtAccountGST->SetAmount(TaxWithin(AmountIn(txtAccountAmount), mOwner.isTaxExempt()));
    return true;
}

void ExpenseSplit::cmdPast_Click()
{
    txtAccountAmount->SetText(QGuiApplication::clipboard()->text());
    SetFocus(txtAccountAmount);
}

bool ExpenseSplit::IsLineValid(Save save)
{
    if (!cmbExpenseAccount->ListIndex())
        Refuse("Please select a Expense account.", cmbExpenseAccount);
    else if (save == Save::OverSelected && !mSelectedLine)
        Refuse(kNothingToUpdate);
    else if (!txtAccountAmount->Amount())
        Refuse(kInvalidAmount, txtAccountAmount);
    else if (!txtAccountGST->Amount() && !txtAccountGST->Text().isEmpty())
        Refuse(kInvalidAmount, txtAccountGST);
    else
        return true;
    return false;
}

void ExpenseSplit::SaveAccount(Save save)
{
    const PurchaseID purchase = mOwner.storedPurchase();
    if (!purchase) {
        Refuse("An error has occured. Please check the purchase details and try again.");
    } else if (IsLineValid(save)) {
        const ExpenseLine line{.id = mSelectedLine,
                               .account = cmbExpenseAccount->CurrentKey<GLAccountID>(),
                               .amount = AmountIn(txtAccountAmount),
                               .tax = txtAccountGST->Amount()};
        if (save == Save::AsNew)
            AddExpenseLine(purchase, line);
        else
            UpdateExpenseLine(line);
    }
    LoadAccounts(purchase);
}

void ExpenseSplit::cmdRemoveExpenseAccount_Click()
{
    if (!mSelectedLine)
        return Refuse("Please select an account to remove.");
    RemoveExpenseLine(mSelectedLine);
    LoadAccounts(mPurchaseID);
}

} // namespace duzo::accounts
