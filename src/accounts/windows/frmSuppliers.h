#pragma once

#include "accounts/windows/SupplierFields.h"

namespace duzo::accounts {

/// The supplier register: the list alone, or the list with one supplier's details and purchases.
class frmSuppliers : public Form {
public:
    /// With the details at first; a register that was put away comes back in its other layout.
    static void ShowYourself();
    /// Opens on the list alone. Gives the supplier that is shown when it closes, if any.
    static SupplierID PickSupplier(SupplierID current);

    frmSuppliers();

private:
    void LayOut();
    void Open(SupplierID supplier, bool withDetails);
    void ShowDetails(bool shown);
    bool AreDetailsShown() const { return !fraSupplier->isHidden(); }

    void LoadSuppliersIntoGrid();
    void LoadPurchasesMade();
    void ClearFields();

    void grdSuppliers_Click();
    void cmdAdd_Click();
    void cmdUpdate_Click();
    void cmdRemove_Click();
    void cmdClose_Click();

    SupplierID mSupplierID; ///< the one in the fields

    Grid* grdSuppliers = new Grid(this, "grdSuppliers", {{.heading = "Supplier", .width = 2025}});
    Button* cmdClose = new Button(this, "cmdClose", "&Cancel / Close");
    Button* cmdMore = new Button(this, "cmdMore", "More...");

    Frame* fraSupplier = new Frame(this, "fraSupplier");
    SupplierFields* fields = new SupplierFields(this);
    Button* cmdAdd = new Button(this, "cmdAdd", "Add as new supplier");
    Button* cmdUpdate = new Button(this, "cmdUpdate", "Update");
    Button* cmdRemove = new Button(this, "cmdRemove", "Delete");
    Button* cmdClearFields = new Button(this, "cmdClearFields", "Clear fields");
    Grid* grdPurchases = new Grid(this, "grdPurchases");
};

} // namespace duzo::accounts
