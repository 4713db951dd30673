#include "diary/windows/ScheduleGrid.h"

#include "core/Globals.h"
#include "diary/modJobs.h"
#include "platform/widgets/Look.h"

namespace duzo::diary {
namespace {

using namespace DiaryStatus;

enum {
    colClient,
    colAddress,
    colPhones,
    colDescription,
    colPrice,
    colChangeStatus,
    colEmployee,
    colDate,
    colStatus
};

std::vector<GridColumn> Columns()
{
    return {{.heading = "Client", .stretch = true},
            {.heading = "Address", .stretch = true},
            {.heading = "Contact no."},
            {.heading = "Job description", .stretch = true},
            {.heading = "Price", .kind = ColumnKind::Amount},
            {.heading = "Change Job Status",
             .kind = ColumnKind::Pick,
             .editable = true,
             .choices = {{DiaryStatus::Job, "Job NOT DONE"},
                         {JobDone, "Job DONE"},
                         {JobCancelled, "Job CANCELLED"},
                         {Visit, "Visit NOT DONE"},
                         {VisitDone, "Visit DONE"},
                         {VisitCancelled, "Visit CANCELLED"},
                         {JobInvoiced, "Job Invoiced"}}},
            {.heading = "Employee", .kind = ColumnKind::Pick, .editable = true},
            {.heading = "Job Date", .kind = ColumnKind::Date},
            // Never cut short, and wide enough that a change of status does not move the row buttons.
            {.heading = "Status", .kind = ColumnKind::Pick, .width = 1680}};
}

std::vector<GridButton> RowButtons()
{
    if (!gUseButtonsInDiary)
        return {};
    return {{cmdDonePaid, "Paid", "Done Paid"},
            {cmdDoneUnPaid, "Unp.", "Done Unpaid"},
            {cmdCancelled, "Canc.", "Cancel"},
            {cmdNext, "Next", "Reschedule"}};
}

/// How the rows of one status are shown.
struct Appearance {
    QString code; ///< what the status list holds for them
    QString text;
    QColor unpaid;
    QColor paid;
};

Appearance AppearanceOf(const QString& status)
{
    using namespace RowColour;
    static const QHash<QString, Appearance> known{
        {DiaryStatus::Job, {DiaryStatus::Job, "Job NOT DONE", kNone, kNone}},
        {JobDone, {JobDone, "Job DONE", kYellow, kDeepGreen}},
        {JobUnpaid, {JobDone, "Job DONE NOT PAID", kYellow, kDeepGreen}},
        {JobPaid, {JobDone, "Job DONE AND PAID", kYellow, kDeepGreen}},
        {JobInvoiced, {JobInvoiced, "Job INVOICED", kOrange, kOrange}},
        {JobCancelled, {JobCancelled, "Job CANCELLED", kRed, kRed}},
        {Visit, {Visit, "Visit", kLightYellow, kLightYellow}},
        {VisitDone, {VisitDone, "Visit DONE", kLightYellow, kDeepGreen}},
        {VisitCancelled, {VisitCancelled, "Visit CANCELLED", kLightYellow, kDeepGreen}},
        {Quote, {Quote, "QUOTE", kYellow, kDeepGreen}}};
    if (const auto found = known.find(status); found != known.end())
        return *found;
    return {status, {}, KindOf(status) == DiaryKind::Visit ? kLightYellow : kYellow, kDeepGreen};
}

/// A row whose status was picked in place stands out by these until the next load.
QColor ColourAfterEdit(const diary::Job& entry)
{
    if (entry.payment)
        return RowColour::kLightBlue;
    if (KindOf(entry.status) == DiaryKind::Visit)
        return RowColour::kLightYellow;
    if (entry.status == JobCancelled)
        return RowColour::kRed;
    return entry.status == DiaryStatus::Job ? RowColour::kNone : RowColour::kGreen;
}

GridRow RowOf(const ScheduleEntry& entry, const Appearance& appearance)
{
    return {.key = entry.id,
            .colour = entry.payment ? appearance.paid : appearance.unpaid,
            .cells = {entry.client->name, entry.client->address, entry.client->phones, entry.description,
                      entry.price, appearance.code, entry.employee, entry.scheduled, appearance.text}};
}

} // namespace

ScheduleGrid::ScheduleGrid(QWidget* parent, const QString& name) : Grid(parent, name, Columns())
{
    SetRowsMovable(true);
    RowMoved.Connect([this](int, int) { SaveSequence(Keys<DiaryID>()); });
    ValidateEdit.Connect([](int, int, const QString& text) { return !text.isEmpty(); });
    AfterEdit.Connect([this](int row, int column) { SaveEdit(row, column); });
}

void ScheduleGrid::SetEmployees(const ListItems& employees)
{
    std::vector<GridChoice> choices;
    for (const ListItem& employee : employees)
        choices.push_back({employee.data, employee.text});
    SetChoices(colEmployee, std::move(choices));
}

void ScheduleGrid::Show(Schedule schedule)
{
    const DiaryID entry = CurrentKey<DiaryID>().value_or(DiaryID());
    const int place = CurrentRow().value_or(0);

    mSchedule = std::move(schedule);
    if (ColumnAt(colChangeStatus).buttons.empty() == gUseButtonsInDiary)
        SetButtons(colChangeStatus, RowButtons());
    // A status mostly repeats from one row to the next, and is looked up once for each run of it.
    std::optional<QString> status;
    Appearance appearance;
    Fill(mSchedule.entries, [&](const ScheduleEntry& entry) {
        if (entry.status != status) {
            status = entry.status;
            appearance = AppearanceOf(entry.status);
        }
        return RowOf(entry, appearance);
    });
    if (!SelectKey(entry) && !Select(place))
        Select(0);
}

void ScheduleGrid::SaveEdit(int row, int column)
{
    const auto entry = KeyAt<DiaryID>(row);
    if (column == colEmployee)
        return AssignJob(entry, Value<EmployeeID>(row, colEmployee));
    ChangeJobStatus(entry, Value<QString>(row, colChangeStatus));
    SetRowColour(row, ColourAfterEdit(FindJob(entry).value()));
}

} // namespace duzo::diary
