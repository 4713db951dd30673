#pragma once

#include "diary/windows/ScheduleGrid.h"
#include "platform/widgets/Widgets.h"

namespace duzo::diary {

/// The jobs, visits and quote appointments of a day or of a range of days.
class frmDiary : public Form {
public:
    frmDiary();

    /// Turns back to today; the mode, the employee and the order stay as they are.
    static void ShowYourself();
    /// Loads the list anew, if the window is open.
    static void Refresh();

private:
    void LayOut();
    void LoadEmployees();
    void ConnectFilters();
    void ConnectCommands();
    void TurnToToday();
    void LoadScheduleGrid();
    DateRange ChosenDays() const;
    DiaryOrder ChosenOrder() const;
    void EnableChosenMode();
    bool Form_KeyDown(const QKeyEvent& key);

    /// As it is stored now. When it has gone, the list is loaded anew and the command is refused.
    ScheduleEntry EntryAt(int row);
    std::optional<ScheduleEntry> CurrentEntry();

    void grdSchedule_ButtonClick(int row, const QString& button);
    void MarkDoneUnpaid(const ScheduleEntry& entry);
    void Reschedule(const ScheduleEntry& entry);
    void ViewCreatePayment(const ScheduleEntry& entry);

    void cmdEditJob_Click();
    void cmdClientDetails_Click();
    void cmdCreateInvoice_Click();
    void cmdViewCreatePayment_Click();
    void cmdShowSuburbDefinition_Click();
    void cmdPrint_Click();

    bool mLoading = false; ///< while the filters are set by code, which then loads the list once

    Label* lblDays = new Label(this, "lblDays", {}, LabelStyle::Title);
    ComboBox* cmbEmployees = new ComboBox(this, "cmbEmployees", {.chars = 24});
    OptionButton* optShowDuzoOn = new OptionButton(this, "optShowDuzoOn", "Show duzo/visits on", true);
    Frame* fraShowDuzoOn = new Frame(this, "fraShowDuzoOn");
    DatePicker* dtJobDate = new DatePicker(this, "dtJobDate", {.withWeekday = true});
    OptionButton* optShowDuzoBetween =
        new OptionButton(this, "optShowDuzoBetween", "Show duzo/visits between");
    Frame* fraShowDuzoBetween = new Frame(this, "fraShowDuzoBetween");
    DatePicker* dtFrom = new DatePicker(this, "dtFrom");
    DatePicker* dtTo = new DatePicker(this, "dtTo");
    Button* cmdList = new Button(this, "cmdList", "Load list");

    Label* lblNoEmployee =
        new Label(this, "lblNoEmployee", "Some jobs have no assigned employee.", LabelStyle::Warning);
    ScheduleGrid* grdSchedule = new ScheduleGrid(this, "grdSchedule");

    Frame* fraTotals = new Frame(this, "fraTotals");
    CheckBox* chkSort = new CheckBox(this, "chkSort", "Sort the list based on suburb position definition");
    Button* cmdShowSuburbDefinition =
        new Button(this, "cmdShowSuburbDefinition", "Show suburb position definition");
    CountBox* txtTotalNoOfDuzo = new CountBox(this, "txtTotalNoOfDuzo", 7);
    TotalBox* txtTotalAmountOfDuzo = new TotalBox(this, "txtTotalAmountOfDuzo");

    Button* cmdEditJob = new Button(this, "cmdEditJob", "View Job/Visit", "View/edit the selected job");
    Button* cmdClientDetails =
        new Button(this, "cmdClientDetails", "View Client", "View the selected client's details");
    Button* cmdCreateInvoice = new Button(this, "cmdCreateInvoice", "View/Create Invoice(s)");
    Button* cmdViewCreatePayment = new Button(this, "cmdViewCreatePayment", "View/Create Payment");
    Button* cmdPrint = new Button(this, "cmdPrint", "Print Diary", "Print out work sheet");
    Button* cmdPrintDailyTotals = new Button(this, "cmdPrintDailyTotals", "Print Daily Total");
    Button* cmdClose = new Button(this, "cmdClose", "Close");
};

} // namespace duzo::diary
