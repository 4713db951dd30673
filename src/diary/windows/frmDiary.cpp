#include "diary/windows/frmDiary.h"

#include "core/Choices.h"
#include "core/windows/DiaryEditors.h"
#include "diary/modJobs.h"
#include "platform/system/Clock.h"
#include "platform/values/Failure.h"
#include "platform/values/Formats.h"

#include <QScopedValueRollback>

namespace duzo::diary {
namespace {

constexpr auto kSelectAJob = "Please select a job.";

QString HeadingOf(DateRange days)
{
    if (days.from == days.to)
        return FormatDate(days.from, "dddd d MMMM yyyy");
    return FormatDate(days.from, "d MMM yyyy") + " – " + FormatDate(days.to, "d MMM yyyy");
}

} // namespace

void frmDiary::ShowYourself()
{
    auto& diary = Instance<frmDiary>();
    diary.TurnToToday();
    diary.ShowOrBringToFront();
}

void frmDiary::Refresh()
{
    for (frmDiary* diary : LoadedWindows<frmDiary>())
        diary->LoadScheduleGrid();
}

frmDiary::frmDiary() : Form("frmDiary", "Diary")
{
    LayOut();
    LoadEmployees();
    EnableChosenMode();
    ConnectFilters();
    ConnectCommands();
}

void frmDiary::LayOut()
{
    FillMDIClient();
    lblNoEmployee->setAlignment(Qt::AlignRight);
    SetContents(Column{
        Fields{
            {Grow(lblDays), optShowDuzoOn, fraShowDuzoOn->With(Row{"Schedule date", dtJobDate})},
            {Row{"Employee", cmbEmployees, Stretch}, optShowDuzoBetween,
             fraShowDuzoBetween->With(Row{"From", dtFrom, "To", dtTo}), cmdList},
        },
        Row{Hint("To sort the jobs, just click and drag them to where you want them to be..."),
            lblNoEmployee},
        Grow(grdSchedule),
        fraTotals->With(Row{chkSort, cmdShowSuburbDefinition, Stretch, "Total no. of jobs", txtTotalNoOfDuzo,
                            "Total amount", txtTotalAmountOfDuzo}),
        Row{cmdEditJob, cmdClientDetails, cmdCreateInvoice, cmdViewCreatePayment, cmdPrint,
            cmdPrintDailyTotals, Stretch, cmdClose},
    });
    SetDefaultButton(cmdList);
    SetTabOrder({dtJobDate, optShowDuzoOn, optShowDuzoBetween, dtFrom, dtTo, cmdList, cmbEmployees});
}

void frmDiary::LoadEmployees()
{
    ListItems employees = EmployeeChoices();
    grdSchedule->SetEmployees(employees);
    employees.insert(employees.begin(), {" All"});
    LoadComboItems(cmbEmployees, std::move(employees));
    cmbEmployees->Select(0);
}

void frmDiary::ConnectFilters()
{
    OnClick(optShowDuzoOn, [this] {
        EnableChosenMode();
        LoadScheduleGrid();
    });
    OnClick(optShowDuzoBetween, [this] {
        EnableChosenMode();
        SetFocus(dtFrom);
    });
    OnChange(dtJobDate, [this] {
        if (!mLoading)
            LoadScheduleGrid();
    });
    OnClick(cmdList, &frmDiary::LoadScheduleGrid);
    OnClick(cmbEmployees, &frmDiary::LoadScheduleGrid);
    OnClick(chkSort, &frmDiary::LoadScheduleGrid);
    On(KeyPreview, &frmDiary::Form_KeyDown);
}

void frmDiary::ConnectCommands()
{
    On(grdSchedule->ButtonClick, &frmDiary::grdSchedule_ButtonClick);
    On(grdSchedule->DblClick, &frmDiary::cmdEditJob_Click);
    OnClick(cmdEditJob, &frmDiary::cmdEditJob_Click);
    OnClick(cmdClientDetails, &frmDiary::cmdClientDetails_Click);
    OnClick(cmdCreateInvoice, &frmDiary::cmdCreateInvoice_Click);
    OnClick(cmdViewCreatePayment, &frmDiary::cmdViewCreatePayment_Click);
    OnClick(cmdShowSuburbDefinition, &frmDiary::cmdShowSuburbDefinition_Click);
    OnClick(cmdPrint, &frmDiary::cmdPrint_Click);
    OnClick(cmdPrintDailyTotals, [this] { Navigate().PrintDailyDiaryTotals(ChosenDays()); });
    OnClick(cmdClose, &frmDiary::Close);
}

void frmDiary::TurnToToday()
{
    const QScopedValueRollback loading(mLoading, true);
    for (DatePicker* picker : {dtJobDate, dtFrom, dtTo})
        picker->SetDate(Today());
    LoadScheduleGrid();
}

void frmDiary::LoadScheduleGrid()
{
    const DateRange days = ChosenDays();
    if (days.from > days.to)
        return Refuse("Please enter a valid date range.", dtFrom);

    const BusyPointer busy;
    grdSchedule->Show(ScheduleFor(days, cmbEmployees->CurrentKey<EmployeeID>(), ChosenOrder()));
    const Schedule& schedule = grdSchedule->Shown();
    lblDays->setText(HeadingOf(days));
    lblNoEmployee->setVisible(schedule.lacksAnEmployee);
    txtTotalNoOfDuzo->SetCount(schedule.jobCount);
    txtTotalAmountOfDuzo->SetAmount(schedule.jobsAmount);
    cmdViewCreatePayment->setVisible(!gUseButtonsInDiary);
}

DateRange frmDiary::ChosenDays() const
{
    if (optShowDuzoOn->IsChosen())
        return {dtJobDate->Date(), dtJobDate->Date()};
    return {dtFrom->Date(), dtTo->Date()};
}

DiaryOrder frmDiary::ChosenOrder() const
{
    return chkSort->IsTicked() ? DiaryOrder::Suburb : DiaryOrder::Sequence;
}

void frmDiary::EnableChosenMode()
{
    fraShowDuzoOn->setEnabled(optShowDuzoOn->IsChosen());
    fraShowDuzoBetween->setEnabled(!optShowDuzoOn->IsChosen());
}

// In the list itself, these two keys turn its pages.
bool frmDiary::Form_KeyDown(const QKeyEvent& key)
{
    const bool stepsTheDay = key.key() == Qt::Key_PageUp || key.key() == Qt::Key_PageDown;
    if (!stepsTheDay || Focus().Current() == grdSchedule)
        return true;
    if (LeaveField()) {
        dtFrom->SetDate(dtFrom->Date().addDays(key.key() == Qt::Key_PageUp ? -1 : 1));
        LoadScheduleGrid();
    }
    return false;
}

// The diary stays open all day, while other windows pay, reprice and reschedule the jobs that it lists.
ScheduleEntry frmDiary::EntryAt(int row)
{
    if (const auto entry = FindScheduleEntry(grdSchedule->KeyAt<DiaryID>(row)))
        return *entry;
    LoadScheduleGrid();
    throw Refusal("This job no longer exists, or has been rescheduled. Please check the list.");
}

std::optional<ScheduleEntry> frmDiary::CurrentEntry()
{
    const auto row = grdSchedule->CurrentRow();
    return row ? std::optional(EntryAt(*row)) : std::nullopt;
}

void frmDiary::grdSchedule_ButtonClick(int row, const QString& button)
{
    const ScheduleEntry entry = EntryAt(row);
    if (button == cmdDonePaid)
        ViewCreatePayment(entry);
    else if (button == cmdDoneUnPaid)
        MarkDoneUnpaid(entry);
    else if (button == cmdCancelled)
        ChangeJobStatus(entry.id, DiaryStatus::JobCancelled);
    else if (button == cmdNext)
        Reschedule(entry);
    LoadScheduleGrid();
}

void frmDiary::MarkDoneUnpaid(const ScheduleEntry& entry)
{
    ChangeJobStatus(entry.id, DiaryStatus::JobDone);
    if (entry.payment &&
        Confirm(
            "This job has been paid.\n"
            "Please note that this job will only be taken off from the payment and not actually delete the "
            "payment record?\n\nContinue?",
            kProgramTitle))
        TakeJobOffPayment(entry.id);
}

void frmDiary::Reschedule(const ScheduleEntry& entry)
{
    if (Confirm("Do you want to Cancel this job first?", kProgramTitle))
        ChangeJobStatus(entry.id, DiaryStatus::JobCancelled);
    Navigate().RescheduleClient(entry.client->id);
}

void frmDiary::ViewCreatePayment(const ScheduleEntry& entry)
{
    if (entry.payment)
        Navigate().OpenPayment(entry.client->payer, entry.payment, {}, {});
    else
        Navigate().OpenPaymentOptions(entry.client->payer, entry.id, entry.price);
}

void frmDiary::cmdEditJob_Click()
{
    const auto entry = CurrentEntry();
    if (!entry)
        return Refuse(kSelectAJob);
    OpenDiaryEntry(entry->id, entry->status);
    LoadScheduleGrid();
}

void frmDiary::cmdClientDetails_Click()
{
    const auto entry = CurrentEntry();
    if (!entry)
        return Refuse(kSelectAJob);
    Navigate().OpenClient(entry->client->id);
}

void frmDiary::cmdCreateInvoice_Click()
{
    const auto entry = CurrentEntry();
    if (!entry)
        Navigate().OpenInvoiceOptions({}, {}, {});
    else if (entry->status.startsWith(DiaryStatus::Job))
        Navigate().OpenInvoiceOptions(entry->id, entry->client->payer, ChosenDays());
    else
        return Refuse(kSelectAJob);
    LoadScheduleGrid();
}

void frmDiary::cmdViewCreatePayment_Click()
{
    if (const auto entry = CurrentEntry()) {
        ViewCreatePayment(*entry);
        LoadScheduleGrid();
    }
}

void frmDiary::cmdShowSuburbDefinition_Click()
{
    Navigate().EditSuburbOrder();
    LoadScheduleGrid();
}

void frmDiary::cmdPrint_Click()
{
    Navigate().PrintDiary(ChosenDays(), cmbEmployees->CurrentKey<EmployeeID>(), ChosenOrder());
}

} // namespace duzo::diary
