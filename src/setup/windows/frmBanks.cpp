#include "setup/windows/frmBanks.h"

#include "core/Choices.h"
#include "setup/modLists.h"

namespace duzo::setup {
namespace {

class BankEditor : public LookupEditor {
public:
    explicit BankEditor(QWidget* parent)
        : LookupEditor(parent, "fgBanks", {{.heading = "Bank name", .width = 2490}})
    {
        SetContents(Column{
            Hint("The following banks will be listed throughout the program"),
            fgList,
            Fields{{"Bank Name", txtBankName}},
            ButtonRow(),
        });
    }

    void LoadList() override
    {
        fgList->Fill(BankChoices(),
                     [](const ListItem& bank) { return GridRow{.key = bank.data, .cells = {bank.text}}; });
    }

    std::vector<QWidget*> TabOrder(Button* close) const
    {
        return {fgList, close, txtBankName, cmdUpdate, cmdCancel, cmdDelete, cmdInsert};
    }

private:
    void ShowRow(int row) override { txtBankName->SetText(fgList->Value<QString>(row, 0)); }
    void ClearFields() override { txtBankName->SetText({}); }
    bool CheckFields(Command) override { return Require(txtBankName, "Please enter the name of the bank."); }
    void InsertRecord() override { AddBank(txtBankName->Text()); }
    void UpdateRecord() override { RenameBank(Chosen<BankID>(), txtBankName->Text()); }
    void DeleteRecord() override { DeleteBank(Chosen<BankID>()); }

    TextBox* txtBankName = new TextBox(this, "txtBankName", {.maxLength = 100});
};

} // namespace

void frmBanks::ShowYourself()
{
    frmBanks().ShowModal();
}

frmBanks::frmBanks() : LookupWindow("frmBanks", "Banks", "&Cancel")
{
    auto* editor = new BankEditor(this);
    Host(editor);
    SetTabOrder(editor->TabOrder(cmdClose));
}

} // namespace duzo::setup
