#pragma once

#include "platform/widgets/Widgets.h"

namespace duzo::diary {

/// The jobs of a range of days that have a chosen status, with their totals.
class frmDuzoList : public Form {
public:
    frmDuzoList();

    /// Starts again with this month's uncancelled jobs.
    static void ShowYourself();

private:
    void LayOut();
    void StartAfresh();
    void LoadScheduleGrid();

    void cmdEditJob_Click();
    void cmdClientDetails_Click();
    void cmdDeleteJob_Click();

    std::optional<int> mSelectedRow; ///< the row last clicked, which is current again after a load

    DatePicker* dtFrom = new DatePicker(this, "dtFrom");
    DatePicker* dtTo = new DatePicker(this, "dtTo");
    ComboBox* cboJobStatus = new ComboBox(this, "cboJobStatus", {.chars = 24});
    Button* cmdList = new Button(this, "cmdList", "Load jobs...");
    Grid* grdSchedule = new Grid(this, "grdSchedule");
    CountBox* txtTotalNoOfDuzo = new CountBox(this, "txtTotalNoOfDuzo", 7);
    TotalBox* txtTotalAmountOfDuzo = new TotalBox(this, "txtTotalAmountOfDuzo");
    Label* lblTotalGST = new Label(this, "lblTotalGST");
    TotalBox* txtTotalAmountOfGST = new TotalBox(this, "txtTotalAmountOfGST");
    Button* cmdEditJob = new Button(this, "cmdEditJob", "View Job", "View/edit the selected job");
    Button* cmdClientDetails =
        new Button(this, "cmdClientDetails", "View Client", "View the selected client's details");
    Button* cmdDeleteJob = new Button(this, "cmdDeleteJob", "Delete Job");
    Button* cmdPrintDuzo = new Button(this, "cmdPrintDuzo", "Print");
    Button* cmdClose = new Button(this, "cmdClose", "&Cancel");
};

} // namespace duzo::diary
