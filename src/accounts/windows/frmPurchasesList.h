#pragma once

#include "core/Keys.h"
#include "platform/widgets/Widgets.h"

namespace duzo::accounts {

/// The purchases of a period. Those whose split does not add up are marked.
class frmPurchasesList : public Form {
public:
    /// A list that was put away with Cancel comes back as it was.
    static void ShowYourself();
    frmPurchasesList();

private:
    void LayOut();
    void LoadPurchases();
    void ReturnToRememberedRow();
    void OpenPurchase(PurchaseID purchase);
    void cmdViewPurchase_Click();
    void cmdDeletePurchase_Click();

    /// The place last clicked, whichever purchase stands there after the next load.
    std::optional<int> mRememberedRow;

    DatePicker* dtpFrom = new DatePicker(this, "dtpFrom");
    DatePicker* dtpTo = new DatePicker(this, "dtpTo");
    Button* cmdShow = new Button(this, "cmdShow", "Load purchases...");
    Grid* grdPurchases = new Grid(this, "grdPurchases");
    TotalBox* txtTotalAmount = new TotalBox(this, "txtTotalAmount");
    TotalBox* txtTotalGST = new TotalBox(this, "txtTotalGST");
    Button* cmdAddPurchase = new Button(this, "cmdAddPurchase", "Add");
    Button* cmdViewPurchase = new Button(this, "cmdViewPurchase", "View/Edit");
    Button* cmdDeletePurchase = new Button(this, "cmdDeletePurchase", "&Delete");
    Button* cmdPrintPurchases = new Button(this, "cmdPrintPurchases", "Print");
    Button* cmdCancel = new Button(this, "cmdCancel", "&Cancel");
};

} // namespace duzo::accounts
