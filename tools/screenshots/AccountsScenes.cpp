#include "Screenshots.h"

namespace duzo::screenshots {
namespace {

using AccountsScenes = Scene;

TEST_F(AccountsScenes, Purchases)
{
    const Window list = Menu("Financial", "Purchases made");
    const WindowGrid purchases = list.Grid("grdPurchases");
    const Window added = list.Click("cmdAddPurchase");
    Shoot(added, "accounts-purchase-new");
    added.Type("cmbSupplier", "Out").Type("cmbItemPurchased", "Hedge trimmer").Type("txtCost", "429");
    added.Click("cmdSaveOnly");
    Shoot(list.EnterDate("dtpFrom", "2025-02-01").Click("cmdShow"), "accounts-purchases");

    const Window purchase = purchases.DoubleClick(purchases.Find("Expense account", "Protective gear"));
    Shoot(purchase.Tick("chkCapital").Grid("grdExpenseAccounts").Select(0), "accounts-purchase");

    const Window suppliers = purchase.Click("cmdShowSuppliers");
    Shoot(suppliers, "accounts-suppliers-compact");
    Shoot(suppliers.Click("cmdMore"), "accounts-suppliers");
}

TEST_F(AccountsScenes, Banking)
{
    const Window banking = Menu("Financial", "Banking").Click("cmdLoadCurrent");
    Shoot(banking.Tick("chkTickUntickAll"), "accounts-banking-cash");
    banking.Grid("grdBanking").DoubleClick(0);
    Shoot(banking.Pick("SSTab", "Cheque"), "accounts-banking-cheques");
}

TEST_F(AccountsScenes, ChequesAndReportCriteria)
{
    Shoot(Menu("Financial", "Cheque reconciliation").Grid("grdCheques").Click(0, "Banked?"),
          "accounts-cheques");
    Shoot(Menu("Reports", "Purchases made").Click("optExpenseAccount"), "accounts-report-criteria");
}

} // namespace
} // namespace duzo::screenshots
