#pragma once

#include "platform/widgets/Widgets.h"

namespace duzo::clients {

/// Where a client is found, to be opened or deleted.
class frmClientList : public Form {
public:
    frmClientList();

    /// A list that is open already keeps its filter and its rows.
    static void ShowYourself();

private:
    void LoadClientsIntoGrid();

    void cmdView_Click();
    void cmdDelete_Click();

    ComboBox* cboStatus = new ComboBox(this, "cboStatus", {.chars = 22});
    Grid* grdClients = new Grid(this, "grdClients");
    Button* cmdView = new Button(this, "cmdView", "Details...");
    Button* cmdDelete = new Button(this, "cmdDelete", "Delete client");
    Button* cmdPrintGrid = new Button(this, "cmdPrintGrid", "Print");
    Label* lblCount = new Label(this, "lblCount");
    Button* cmdClose = new Button(this, "cmdClose", "&Close");
};

} // namespace duzo::clients
