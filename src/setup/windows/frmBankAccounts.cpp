#include "setup/windows/frmBankAccounts.h"

#include "setup/modBankAccounts.h"

namespace duzo::setup {
namespace {

class BankAccountEditor : public LookupEditor {
public:
    explicit BankAccountEditor(QWidget* parent)
        : LookupEditor(parent, "fgBankAccounts",
                       {
                           {.heading = "Account Name", .width = 2490, .stretch = true},
                           {.heading = "Account Number", .width = 2200},
                       })
    {
        SetContents(Column{
            Hint("Click to select an item..."),
            fgList,
            Fields{
                {"Bank Account Name", txtBankAccountName},
                {"Bank Account No.", txtBankAccountNo},
            },
            ButtonRow(),
        });
        cmdCancel->setEnabled(false);
    }

    void LoadList() override
    {
        fgList->Fill(ListBankAccounts(), [](const BankAccount& account) {
            return GridRow{.key = account.id, .cells = {account.name, account.number}};
        });
    }

    std::vector<QWidget*> TabOrder(Button* close) const
    {
        return {txtBankAccountName, txtBankAccountNo, cmdInsert, cmdUpdate, cmdDelete, close, fgList};
    }

private:
    enum { colName, colNumber };

    void ShowRow(int row) override
    {
        txtBankAccountName->SetText(fgList->Value<QString>(row, colName));
        txtBankAccountNo->SetText(fgList->Value<QString>(row, colNumber));
    }

    void ClearFields() override
    {
        txtBankAccountName->SetText({});
        txtBankAccountNo->SetText({});
    }

    bool CheckFields(Command) override
    {
        return Require(txtBankAccountName, "Please enter the account name.") &&
               Require(txtBankAccountNo, "Please enter the account number.");
    }

    void InsertRecord() override { AddBankAccount(Entered()); }
    void UpdateRecord() override { UpdateBankAccount(Entered()); }
    void DeleteRecord() override { DeleteBankAccount(Chosen<BankAccountID>()); }

    BankAccount Entered() const
    {
        return {Chosen<BankAccountID>(), txtBankAccountName->Text(), txtBankAccountNo->Text()};
    }

    TextBox* txtBankAccountName = new TextBox(this, "txtBankAccountName", {.maxLength = 100, .trim = true});
    TextBox* txtBankAccountNo =
        new TextBox(this, "txtBankAccountNo", {.chars = 22, .maxLength = 20, .trim = true});
};

} // namespace

void frmBankAccounts::ShowYourself()
{
    frmBankAccounts().ShowModal();
}

frmBankAccounts::frmBankAccounts() : LookupWindow("frmBankAccounts", "Bank accounts", "&Close")
{
    auto* editor = new BankAccountEditor(this);
    Host(editor);
    SetTabOrder(editor->TabOrder(cmdClose));
}

} // namespace duzo::setup
