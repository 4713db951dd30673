#include "scheduling/windows/frmHoliday.h"

#include "platform/system/Clock.h"
#include "platform/values/Text.h"

namespace duzo::scheduling {
namespace {

constexpr int kFirstListedYear = 1995;
constexpr int kLastListedYear = 5000;
constexpr int kLastYear = 9998;

std::optional<int> ParseYear(const QString& text)
{
    const auto year = ParseWholeNumber(text).value_or(0);
    return year > 0 && year <= kLastYear ? std::optional(static_cast<int>(year)) : std::nullopt;
}

} // namespace

void frmHoliday::ShowYourself()
{
    frmHoliday().ShowModal();
}

frmHoliday::frmHoliday() : Form("frmHoliday", "Holiday")
{
    SetContents(Column{
        Hint("Please note that jobs will not be scheduled on the date listed below but will be scheduled on "
             "the next available date that is not a holiday."),
        Hint("The program needs to reschedule jobs to effect the changes you made here. Please go to "
             "Functions -> Reschedule..."),
        Row{"Please select the Year", cboYear},
        fgHoliday,
        Group{"Details",
              Column{
                  Fields{{"Day/Month", Row{txtDayMonth, "Year", txtYear, chkRecurring, Stretch}},
                         {"Holiday", txtHoliday}},
                  Row{cmdInsert, cmdUpdate, cmdDelete, cmdCancel},
              }},
        Row{Stretch, cmdClose},
    });
    SetPreferredSize(600, 600);
    SetCancelButton(cmdClose);
    cmdCancel->CausesValidation = false;
    cmdClose->CausesValidation = false;
    OnClick(cboYear, &frmHoliday::LoadHolidayIntoGrid);
    OnClick(fgHoliday, &frmHoliday::fgHoliday_Click);
    On(fgHoliday->CurrentRowChanged, &frmHoliday::fgHoliday_Click);
    OnLostFocus(txtDayMonth, &frmHoliday::txtDayMonth_LostFocus);
    OnValidate(txtYear, &frmHoliday::txtYear_Validate);
    OnClick(chkRecurring, &frmHoliday::chkRecurring_Click);
    OnClick(cmdInsert, &frmHoliday::cmdInsert_Click);
    OnClick(cmdUpdate, &frmHoliday::cmdUpdate_Click);
    OnClick(cmdDelete, &frmHoliday::cmdDelete_Click);
    OnClick(cmdCancel, &frmHoliday::ClearFields);
    OnClick(cmdClose, &Form::Close);
    LoadYears();
}

void frmHoliday::LoadYears()
{
    ListItems years;
    for (int year = kFirstListedYear; year <= kLastListedYear; ++year)
        years.push_back({QString::number(year), year});
    LoadComboItems(cboYear, std::move(years));
    SelectComboByItemData(cboYear, Today().year());
}

void frmHoliday::LoadHolidayIntoGrid()
{
    fgHoliday->Fill(HolidaysOf(cboYear->Text().toInt()), [](const Holiday& holiday) {
        return GridRow{.key = holiday.id,
                       .cells = {holiday.dayMonth, holiday.year, holiday.recurring, holiday.description}};
    });
}

void frmHoliday::ClearFields()
{
    mHolidayID = {};
    txtHoliday->SetText({});
    txtDayMonth->SetText({});
    txtYear->SetText({});
    chkRecurring->SetTicked(false);
}

void frmHoliday::ShowChange()
{
    ClearFields();
    LoadHolidayIntoGrid();
}

std::optional<Holiday> frmHoliday::HolidayInFields()
{
    const auto dayMonth = ParseDayMonth(txtDayMonth->Text());
    if (!dayMonth) {
        Refuse("Please enter a valid day/month.", txtDayMonth);
        txtDayMonth->SetText({});
        return std::nullopt;
    }
    const bool recurring = chkRecurring->IsTicked();
    const auto year = recurring ? std::nullopt : ParseYear(txtYear->Text());
    if (!recurring && !year) {
        Refuse("Please enter a valid year.", txtYear);
        return std::nullopt;
    }
    return Holiday{mHolidayID, *dayMonth, year, recurring, txtHoliday->Text()};
}

void frmHoliday::fgHoliday_Click()
{
    const auto row = fgHoliday->CurrentRow();
    if (!row)
        return;
    mHolidayID = fgHoliday->KeyAt<HolidayID>(*row);
    txtDayMonth->SetText(fgHoliday->Text(*row, colDayMonth));
    txtYear->SetText(fgHoliday->Text(*row, colYear));
    chkRecurring->SetTicked(fgHoliday->IsTicked(*row));
    txtHoliday->SetText(fgHoliday->Text(*row, colRemarks));
}

void frmHoliday::txtDayMonth_LostFocus()
{
    txtDayMonth->SetText(ParseDayMonth(txtDayMonth->Text()).value_or(Trim(txtDayMonth->Text())));
}

bool frmHoliday::txtYear_Validate() const
{
    return txtYear->Text().isEmpty() || ParseYear(txtYear->Text());
}

void frmHoliday::chkRecurring_Click()
{
    if (chkRecurring->IsTicked())
        txtYear->SetText({});
    txtYear->setDisabled(chkRecurring->IsTicked());
}

void frmHoliday::cmdInsert_Click()
{
    if (const auto holiday = HolidayInFields()) {
        AddHoliday(*holiday);
        ShowChange();
    }
}

void frmHoliday::cmdUpdate_Click()
{
    const auto holiday = HolidayInFields();
    if (!holiday)
        return;
    if (!IsHolidayChosen())
        return Refuse("Please choose a record to update.");
    UpdateHoliday(*holiday);
    ShowChange();
}

void frmHoliday::cmdDelete_Click()
{
    if (!IsHolidayChosen())
        return Refuse("Please choose a record to delete.");
    DeleteHoliday(mHolidayID);
    ShowChange();
}

} // namespace duzo::scheduling
