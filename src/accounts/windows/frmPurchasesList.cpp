#include "accounts/windows/frmPurchasesList.h"

#include "accounts/modPurchaseLists.h"
#include "accounts/windows/frmPurchase.h"
#include "core/Tax.h"
#include "platform/paper/windows/PrintGrid.h"
#include "platform/system/Clock.h"

namespace duzo::accounts {
namespace {

enum { colDate, colAmount, colTax, colItem, colAccount, colMethod };

GridRow ToRow(const ListedPurchase& purchase)
{
    return {.key = purchase.id,
            .colour = purchase.splitAddsUp ? RowColour::kNone : RowColour::kCyan,
            .cells = {purchase.purchased, purchase.amount, purchase.tax, purchase.item,
                      purchase.account.isEmpty() ? "(none)" : purchase.account, purchase.method}};
}

} // namespace

void frmPurchasesList::ShowYourself()
{
    Instance<frmPurchasesList>().ShowOrBringToFront();
}

frmPurchasesList::frmPurchasesList() : Form("frmPurchasesList", "Purchases made")
{
    LayOut();
    OnClick(cmdShow, &frmPurchasesList::LoadPurchases);
    OnClick(grdPurchases, [this] { mRememberedRow = grdPurchases->CurrentRow(); });
    On(grdPurchases->DblClick, &frmPurchasesList::cmdViewPurchase_Click);
    OnClick(cmdAddPurchase, [this] { OpenPurchase({}); });
    OnClick(cmdViewPurchase, &frmPurchasesList::cmdViewPurchase_Click);
    OnClick(cmdDeletePurchase, &frmPurchasesList::cmdDeletePurchase_Click);
    OnClick(cmdPrintPurchases, [this] { PrintGrid(*grdPurchases, "Purchases"); });
    OnClick(cmdCancel, &Form::Hide);

    const DateRange month = MonthOf(Today());
    dtpFrom->SetDate(month.from);
    dtpTo->SetDate(month.to);
    LoadPurchases();
    mRememberedRow = 0;
}

void frmPurchasesList::LayOut()
{
    grdPurchases->SetColumns({
        {.heading = "Purchase date", .kind = ColumnKind::Date},
        {.heading = "Amount", .kind = ColumnKind::Amount, .width = 1600},
        {.kind = ColumnKind::Amount, .width = 1400},
        {.heading = "Item ", .stretch = true},
        {.heading = "Expense account", .stretch = true},
        {.heading = "Paid By", .width = 2000},
    });
    SetContents(Column{
        Row{"From", dtpFrom, "to", dtpTo, cmdShow, Stretch},
        Hint("Click on the column header to sort to that field. Select a colum and type-in to search. "
             "Double-click to select..."),
        grdPurchases,
        Row{Stretch, "Total amount", txtTotalAmount, "Total GST inc.", txtTotalGST},
        Row{cmdAddPurchase, cmdViewPurchase, cmdDeletePurchase, cmdPrintPurchases, Stretch, cmdCancel},
    });
    FillMDIClient();
    SetDefaultButton(cmdViewPurchase);
    SetCancelButton(cmdCancel);
    cmdCancel->CausesValidation = false;
}

void frmPurchasesList::LoadPurchases()
{
    const PurchaseList list = ListPurchases({dtpFrom->Date(), dtpTo->Date()});
    grdPurchases->SetHeading(colTax, TaxCaption());
    grdPurchases->Fill(list.purchases, ToRow);
    txtTotalAmount->SetAmount(list.totalAmount);
    txtTotalGST->SetAmount(list.totalTax);
    ReturnToRememberedRow();
}

void frmPurchasesList::ReturnToRememberedRow()
{
    if (mRememberedRow && grdPurchases->Select(std::min(*mRememberedRow, grdPurchases->RowCount() - 1)))
        grdPurchases->scrollTo(grdPurchases->model()->index(*grdPurchases->CurrentRow(), colDate),
                               Grid::PositionAtTop);
}

void frmPurchasesList::OpenPurchase(PurchaseID purchase)
{
    frmPurchase::ShowYourself(purchase);
    LoadPurchases();
}

void frmPurchasesList::cmdViewPurchase_Click()
{
    const auto purchase = grdPurchases->CurrentKey<PurchaseID>();
    if (!purchase)
        return Refuse("Please select a purchase record.");
    OpenPurchase(*purchase);
}

void frmPurchasesList::cmdDeletePurchase_Click()
{
    const auto row = grdPurchases->CurrentRow();
    if (!row)
        return;
    const Message question{
        .text = "Are you sure you want to delete this purchase made last " +
                grdPurchases->Text(*row, colDate) + "?",
        .icon = Icon::Question,
        .buttons = Buttons::OkCancel,
        .title = kProgramTitle,
    };
    if (ShowMessage(question) != Answer::Ok)
        return;
    DeletePurchase(grdPurchases->KeyAt<PurchaseID>(*row));
    LoadPurchases();
}

} // namespace duzo::accounts
