#pragma once

#include "accounts/modExpenseLines.h"
#include "platform/widgets/Widgets.h"

namespace duzo::accounts {

/// The part of the purchase window in which the cost is split over the expense accounts. Each change of a
/// line is written at once.
class ExpenseSplit : public Panel {
public:
    /// What it needs to know of the purchase.
    struct Owner {
        /// Its key, once a new one has been stored; an empty key when that was refused.
        std::function<PurchaseID()> storedPurchase;
        std::function<bool()> isTaxExempt;
    };

    ExpenseSplit(QWidget* parent, Owner owner);

    /// Lists the purchase's lines, and empties the fields in which one is entered.
    void LoadAccounts(PurchaseID purchase);
    /// Selects the account for the next line.
    void Propose(GLAccountID account);

    const std::vector<ExpenseLine>& Lines() const { return mLines; }

private:
    enum class Save { AsNew, OverSelected };

    void ShowLine(const ExpenseLine& line);
    void grdExpenseAccounts_Click();
    bool txtAccountAmount_Validate();
    void cmdPast_Click();
    bool IsLineValid(Save save);
    void SaveAccount(Save save);
    void cmdRemoveExpenseAccount_Click();

    Owner mOwner;
    PurchaseID mPurchaseID;
    std::vector<ExpenseLine> mLines;
    GLEntryID mSelectedLine;

    Grid* grdExpenseAccounts = new Grid(this, "grdExpenseAccounts");
    Label* lblAccountTotals = new Label(this, "lblAccountTotals", {}, LabelStyle::Strong);
    ComboBox* cmbExpenseAccount = new ComboBox(this, "cmbExpenseAccount", {.typing = Typing::Free});
    AmountBox* txtAccountAmount = new AmountBox(this, "txtAccountAmount");
    Button* cmdPast = new Button(this, "cmdPast", "p?", "Pastes the copied Cost");
    AmountBox* txtAccountGST = new AmountBox(this, "txtAccountGST", {});
    Button* cmdAddExpenseAccount = new Button(this, "cmdAddExpenseAccount", "Add as new");
    Button* cmdUpdateExpenseAccount = new Button(this, "cmdUpdateExpenseAccount", "Update");
    Button* cmdRemoveExpenseAccount = new Button(this, "cmdRemoveExpenseAccount", "Remove");
};

} // namespace duzo::accounts
