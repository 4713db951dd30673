#include "setup/windows/frmGeneralLedgerAccounts.h"

#include "core/Statuses.h"
#include "setup/modLedgerAccounts.h"

namespace duzo::setup {
namespace {

class AccountEditor : public LookupEditor {
public:
    AccountEditor(QWidget* parent, const QString& type)
        : LookupEditor(parent, "fg" + type,
                       {
                           {.heading = "GL Account Name", .width = 2490, .stretch = true},
                           {.heading = "GL Account Number", .width = 2300},
                       },
                       type),
          txtAccountName(new TextBox(this, "txt" + type + "AccountName", {.maxLength = 100})),
          txtAccountNo(new TextBox(this, "txt" + type + "AccountNo", {.chars = 20, .maxLength = 100})),
          mType(type)
    {
        SetContents(Column{
            fgList,
            Fields{
                {"GL " + type + " Account name", txtAccountName},
                {"GL " + type + " Account No.", txtAccountNo},
            },
            ButtonRow(),
        });
    }

    void LoadList() override
    {
        fgList->Fill(ListLedgerAccounts(mType), [](const LedgerAccount& account) {
            return GridRow{.key = account.id, .cells = {account.name, account.number}};
        });
    }

    std::vector<QWidget*> TabOrder() const
    {
        return {txtAccountName, txtAccountNo, cmdInsert, cmdUpdate, cmdDelete, cmdCancel, fgList};
    }

private:
    enum { colName, colNumber };

    void ShowRow(int row) override
    {
        txtAccountName->SetText(fgList->Value<QString>(row, colName));
        txtAccountNo->SetText(fgList->Value<QString>(row, colNumber));
    }

    void ClearFields() override
    {
        txtAccountName->SetText({});
        txtAccountNo->SetText({});
    }

    bool CheckFields(Command command) override
    {
        if (!Require(txtAccountName, "Please enter the name of the " + mType + " Account."))
            return false;
        LedgerAccount account = Entered();
        if (command == Command::Insert)
            account.id = {};
        // An update with no record chosen is refused for that, whatever its number.
        const bool taken = (command == Command::Insert || account.id) && AccountNumberExists(account);
        if (taken)
            Refuse("GL Account number already exists, please enter new value.", txtAccountNo);
        return !taken;
    }

    void InsertRecord() override { AddLedgerAccount(Entered()); }
    void UpdateRecord() override { UpdateLedgerAccount(Entered()); }
    void DeleteRecord() override { DeleteLedgerAccount(Chosen<GLAccountID>()); }

    LedgerAccount Entered() const
    {
        return {Chosen<GLAccountID>(), mType, txtAccountName->Text(), txtAccountNo->Text()};
    }

    TextBox* const txtAccountName;
    TextBox* const txtAccountNo;
    QString mType;
};

} // namespace

void frmGeneralLedgerAccounts::ShowYourself()
{
    frmGeneralLedgerAccounts().ShowModal();
}

frmGeneralLedgerAccounts::frmGeneralLedgerAccounts()
    : LookupWindow("frmGeneralLedgerAccounts", "General ledger accounts", "&Cancel")
{
    auto* revenue = new AccountEditor(this, AccountType::Revenue);
    auto* expense = new AccountEditor(this, AccountType::Expense);
    auto* ssTab = new Tabs(this, "ssTab");
    SetContents(Column{
        Hint("Please click on the list to select an item that you want to update or delete."),
        ssTab->AddPage("Revenue", revenue)->AddPage("Expense", expense),
        Row{Stretch, cmdClose},
    });
    SetPreferredSize(540, 540);
    revenue->LoadList();
    expense->LoadList();

    std::vector<QWidget*> stops = revenue->TabOrder();
    std::ranges::copy(expense->TabOrder(), std::back_inserter(stops));
    stops.push_back(cmdClose);
    SetTabOrder(std::move(stops));
}

} // namespace duzo::setup
