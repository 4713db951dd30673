#include "accounts/windows/frmSuppliers.h"

#include "accounts/modPurchaseLists.h"
#include "accounts/windows/Texts.h"
#include "core/windows/Questions.h"
#include "platform/widgets/Refit.h"

namespace duzo::accounts {
namespace {

constexpr int kCompactWidth = 320;
constexpr int kFullWidth = 940;
constexpr int kHeight = 600;

} // namespace

void frmSuppliers::ShowYourself()
{
    auto& form = Instance<frmSuppliers>();
    form.Open({}, !form.AreDetailsShown());
}

SupplierID frmSuppliers::PickSupplier(SupplierID current)
{
    auto& form = Instance<frmSuppliers>();
    form.Open(current, false);
    form.Close();
    return form.mSupplierID;
}

frmSuppliers::frmSuppliers() : Form("frmSuppliers", "Suppliers")
{
    LayOut();
    OnClick(grdSuppliers, &frmSuppliers::grdSuppliers_Click);
    On(grdSuppliers->CurrentRowChanged, &frmSuppliers::grdSuppliers_Click);
    On(grdSuppliers->DblClick, &Form::Hide);
    OnClick(cmdMore, [this] { ShowDetails(!AreDetailsShown()); });
    OnClick(cmdAdd, &frmSuppliers::cmdAdd_Click);
    OnClick(cmdUpdate, &frmSuppliers::cmdUpdate_Click);
    OnClick(cmdRemove, &frmSuppliers::cmdRemove_Click);
    OnClick(cmdClearFields, &frmSuppliers::ClearFields);
    OnClick(cmdClose, &frmSuppliers::cmdClose_Click);
}

void frmSuppliers::LayOut()
{
    grdPurchases->SetColumns({
        {.heading = "Purchased item", .width = 2415, .stretch = true},
        {.heading = "Amount", .kind = ColumnKind::Amount, .width = 1380},
        {.heading = "Purchase date", .kind = ColumnKind::Date},
    });
    const Column list{
        "List of suppliers (click to select a supplier)",
        Hint("Double-click to select and close..."),
        grdSuppliers,
        Row{cmdMore, Stretch, cmdClose},
    };
    const Column details{
        Group{"Details", Column{fields, Row{cmdAdd, cmdUpdate, cmdRemove, cmdClearFields, Stretch}}},
        Grow(Group{"Previous purchases", grdPurchases}),
    };
    SetContents(Row{Grow(list), Grow(fraSupplier->With(details), 2)});
    SetTabOrder({grdSuppliers, cmdClose, cmdMore});
    fraSupplier->hide();
}

void frmSuppliers::Open(SupplierID supplier, bool withDetails)
{
    ShowDetails(withDetails);
    LoadSuppliersIntoGrid();
    fields->LoadLists();
    ClearFields();
    grdSuppliers->SelectKey(supplier);
    SetFocus(grdSuppliers);
    ShowModal();
}

void frmSuppliers::ShowDetails(bool shown)
{
    cmdMore->setText(shown ? "Less..." : "More...");
    SetPreferredSize(shown ? kFullWidth : kCompactWidth, kHeight);
    ShowAndRefit(fraSupplier, shown, Qt::Horizontal);
}

void frmSuppliers::LoadSuppliersIntoGrid()
{
    grdSuppliers->Fill(SupplierChoices(), [](const ListItem& supplier) {
        return GridRow{.key = supplier.data, .cells = {supplier.text}};
    });
}

void frmSuppliers::LoadPurchasesMade()
{
    grdPurchases->Fill(PurchasesFrom(mSupplierID), [](const ListedPurchase& purchase) {
        return GridRow{.key = purchase.id, .cells = {purchase.item, purchase.amount, purchase.purchased}};
    });
}

void frmSuppliers::ClearFields()
{
    mSupplierID = {};
    grdSuppliers->SelectNone();
    fields->Show({});
}

void frmSuppliers::grdSuppliers_Click()
{
    const auto supplier = grdSuppliers->CurrentKey<SupplierID>();
    if (!supplier)
        return;
    fields->Show(FindSupplier(*supplier).value_or(Supplier()));
    mSupplierID = *supplier;
    LoadPurchasesMade();
}

void frmSuppliers::cmdAdd_Click()
{
    if (!fields->ValidateSupplier())
        return;
    SaveSupplier(fields->Entered({}));
    LoadSuppliersIntoGrid();
    ClearFields();
}

void frmSuppliers::cmdUpdate_Click()
{
    if (!fields->ValidateSupplier())
        return;
    if (!mSupplierID)
        return Refuse(kNothingToUpdate);
    SaveSupplier(fields->Entered(mSupplierID));
    ClearFormDataChanged(this);
    LoadSuppliersIntoGrid();
}

void frmSuppliers::cmdRemove_Click()
{
    const auto row = grdSuppliers->CurrentRow();
    if (!row)
        return Refuse("Please select a supplier to delete.");
    if (!Confirm("Are you sure you want to remove this supplier " + grdSuppliers->Text(*row, 0) + "?"))
        return;
    DeleteSupplier(grdSuppliers->KeyAt<SupplierID>(*row));
    LoadSuppliersIntoGrid();
    ClearFields();
}

void frmSuppliers::cmdClose_Click()
{
    if (!FormDataChanged(this) || ConfirmClosingUnsaved(kProgramTitle))
        Hide();
}

} // namespace duzo::accounts
