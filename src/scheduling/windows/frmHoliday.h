#pragma once

#include "platform/widgets/Widgets.h"
#include "scheduling/modHolidays.h"

namespace duzo::scheduling {

/// The days on which no job is scheduled: a year's own, and those that recur. Every change is written at
/// once.
class frmHoliday : public Form {
public:
    static void ShowYourself();

private:
    enum { colDayMonth, colYear, colYearly, colRemarks };

    frmHoliday();

    void LoadYears();
    void LoadHolidayIntoGrid();
    void ClearFields();
    void ShowChange();
    /// Nothing when a field was refused.
    std::optional<Holiday> HolidayInFields();
    bool IsHolidayChosen() const { return mHolidayID && fgHoliday->CurrentRow(); }

    void fgHoliday_Click();
    void txtDayMonth_LostFocus();
    bool txtYear_Validate() const;
    void chkRecurring_Click();
    void cmdInsert_Click();
    void cmdUpdate_Click();
    void cmdDelete_Click();

    ComboBox* cboYear = new ComboBox(this, "cboYear", {.chars = 7});
    Grid* fgHoliday = new Grid(this, "fgHoliday",
                               {
                                   {.heading = "Day/Month", .centred = true},
                                   {.heading = "Year", .kind = ColumnKind::Number},
                                   {.heading = "Yearly", .kind = ColumnKind::Tick},
                                   {.heading = "Remarks"},
                               });
    TextBox* txtDayMonth =
        new TextBox(this, "txtDayMonth", {.chars = 6, .maxLength = 5, .keys = Keys::DigitsAndSlash});
    TextBox* txtYear = new TextBox(this, "txtYear", {.chars = 6, .maxLength = 4, .keys = Keys::Digits});
    CheckBox* chkRecurring = new CheckBox(this, "chkRecurring", "Occurs on this date every year");
    TextBox* txtHoliday = new TextBox(this, "txtHoliday", {.maxLength = 50});
    Button* cmdInsert = new Button(this, "cmdInsert", "Add as new");
    Button* cmdUpdate = new Button(this, "cmdUpdate", "Update");
    Button* cmdDelete = new Button(this, "cmdDelete", "Delete");
    Button* cmdCancel = new Button(this, "cmdCancel", "Cancel");
    Button* cmdClose = new Button(this, "cmdClose", "&Cancel");

    HolidayID mHolidayID; ///< the one that was copied into the fields
};

} // namespace duzo::scheduling
