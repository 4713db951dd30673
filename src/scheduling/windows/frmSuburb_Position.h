#pragma once

#include "platform/widgets/Widgets.h"

namespace duzo::scheduling {

/// The order of suburbs by which the diary can sort. Every change is written at once.
class frmSuburb_Position : public Form {
public:
    static void ShowYourself();

private:
    frmSuburb_Position();

    void LoadSuburbsIntoGrid();
    void SavePositionsFromGrid();
    void cmdAcquireSuburbsFromClient_Click();
    void cmdRemove_Click();

    Grid* grdSuburbList = new Grid(this, "grdSuburbList", {{.heading = "Suburb"}});
    Label* lblCount = new Label(this, "lblCount");
    Button* cmdAcquireSuburbsFromClient = new Button(this, "cmdAcquireSuburbsFromClient",
                                                     "Update list by acquiring suburbs from Client details");
    Button* cmdRefresh = new Button(this, "cmdRefresh", "Sort/Refresh list");
    Button* cmdRemove = new Button(this, "cmdRemove", "Remove suburb");
    Button* cmdClose = new Button(this, "cmdClose", "&Cancel");
};

} // namespace duzo::scheduling
