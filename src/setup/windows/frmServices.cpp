#include "setup/windows/frmServices.h"

#include "core/Choices.h"
#include "core/Statuses.h"
#include "setup/modServices.h"
#include "setup/windows/frmAcquireServices.h"
#include "setup/windows/frmGeneralLedgerAccounts.h"

namespace duzo::setup {
namespace {

class ServiceEditor : public LookupEditor {
public:
    explicit ServiceEditor(QWidget* parent)
        : LookupEditor(parent, "fgServices",
                       {
                           {.heading = "Service", .width = 2600, .stretch = true},
                           {.heading = "Code", .width = 1100},
                           {.heading = "Revenue account", .width = 2600},
                           {.heading = "Regular", .kind = ColumnKind::Tick},
                           {.heading = "Default", .kind = ColumnKind::Tick},
                           {.heading = "Account ID", .hidden = true},
                       })
    {
        SetContents(Column{
            Hint("Click to select an item..."),
            fgList,
            Fields{
                {"Service", txtService, "Code", txtServiceCode},
                {"Revenue account", cmbAccount, Row{chkRegular, chkDefault}},
            },
            ButtonRow(),
        });
        txtServiceCode->setToolTip("The short form that stands for the service in the diary");
        chkDefault->setToolTip("The service that a new quote starts with");
    }

    void LoadList() override
    {
        const auto account = cmbAccount->CurrentKey<GLAccountID>();
        ListItems accounts = AccountChoices(AccountType::Revenue);
        accounts.insert(accounts.begin(), {"(none)"});
        LoadComboItems(cmbAccount, accounts);
        SelectComboByItemData(cmbAccount, account);

        fgList->Fill(ListServices(), [](const Service& service) {
            return GridRow{.key = service.id,
                           .cells = {service.name, service.code, service.accountName, service.isRegular,
                                     service.isDefault, service.account}};
        });
    }

private:
    enum { colName, colCode, colAccountName, colRegular, colDefault, colAccount };

    void ShowRow(int row) override
    {
        Show({
            .name = fgList->Value<QString>(row, colName),
            .code = fgList->Value<QString>(row, colCode),
            .account = fgList->Value<GLAccountID>(row, colAccount),
            .isRegular = fgList->Value<bool>(row, colRegular),
            .isDefault = fgList->Value<bool>(row, colDefault),
        });
    }

    void ClearFields() override { Show({}); }

    bool CheckFields(Command) override
    {
        return Require(txtService, "Please enter the name of the service.") &&
               Require(txtServiceCode, "Please enter a short code for the service.");
    }

    void InsertRecord() override { AddService(Entered()); }
    void UpdateRecord() override { UpdateService(Entered()); }
    void DeleteRecord() override { DeleteService(Chosen<ServiceID>()); }

    void Show(const Service& service)
    {
        txtService->SetText(service.name);
        txtServiceCode->SetText(service.code);
        SelectComboByItemData(cmbAccount, service.account);
        chkRegular->SetTicked(service.isRegular);
        chkDefault->SetTicked(service.isDefault);
    }

    Service Entered() const
    {
        return {
            .id = Chosen<ServiceID>(),
            .name = txtService->Text(),
            .code = txtServiceCode->Text(),
            .account = cmbAccount->CurrentKey<GLAccountID>(),
            .isRegular = chkRegular->IsTicked(),
            .isDefault = chkDefault->IsTicked(),
        };
    }

    TextBox* txtService = new TextBox(this, "txtService", {.maxLength = 100, .trim = true});
    TextBox* txtServiceCode =
        new TextBox(this, "txtServiceCode", {.chars = 14, .maxLength = 20, .trim = true});
    ComboBox* cmbAccount = new ComboBox(this, "cmbAccount");
    CheckBox* chkRegular = new CheckBox(this, "chkRegular", "Regular");
    CheckBox* chkDefault = new CheckBox(this, "chkDefault", "Default");
};

} // namespace

void frmServices::ShowYourself()
{
    frmServices().ShowModal();
}

frmServices::frmServices() : LookupWindow("frmServices", "Services", "&Close")
{
    auto* editor = new ServiceEditor(this);
    auto* cmdDownload = new Button(this, "cmdDownload", "Download services");
    auto* cmdAccounts = new Button(this, "cmdAccounts", "View General Ledger Accounts table");
    Host(editor, Row{cmdDownload, cmdAccounts});
    SetPreferredSize(680, 560);

    OnClick(cmdDownload, [editor] {
        if (!Confirm("The services are downloaded from the franchise server. Is this computer connected to "
                     "the internet?"))
            return;
        frmAcquireServices::ShowYourself();
        editor->StartAfresh();
    });
    OnClick(cmdAccounts, [editor] {
        frmGeneralLedgerAccounts::ShowYourself();
        editor->LoadList();
    });
}

} // namespace duzo::setup
