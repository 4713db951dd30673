#include "scheduling/windows/frmClients_RescheduleFutureDuzo.h"

#include "core/windows/Refusals.h"
#include "platform/values/Formats.h"
#include "platform/widgets/GridText.h"

namespace duzo::scheduling {
namespace {

/// A longer step would lead to dates that cannot be stored.
constexpr qint64 kLongestFrequency = 36'500;

bool IsFrequency(const std::optional<GridCell>& cell)
{
    const auto days = cell ? cell->As<qint64>() : std::nullopt;
    return days && std::abs(*days) <= kLongestFrequency;
}

} // namespace

void frmClients_RescheduleFutureDuzo::ShowYourself(ClientID client)
{
    frmClients_RescheduleFutureDuzo(client).ShowModal();
}

frmClients_RescheduleFutureDuzo::frmClients_RescheduleFutureDuzo(ClientID client)
    : Form("frmClients_RescheduleFutureDuzo", "Reschedule future jobs"), mClientID(client)
{
    SetContents(Column{
        Hint("Note: Please type in the Frequency and Start date for new schedule"),
        grdServices,
        Row{Stretch, cmdReschedule, cmdCancel},
    });
    grdServices->SetSortable(false);
    SetPreferredSize(720, 300);
    SetCancelButton(cmdCancel);
    cmdCancel->CausesValidation = false;
    On(grdServices->ValidateEdit, &frmClients_RescheduleFutureDuzo::grdServices_ValidateEdit);
    On(grdServices->AfterEdit, [this](int, int) { mChanged = true; });
    OnClick(cmdReschedule, &frmClients_RescheduleFutureDuzo::cmdReschedule_Click);
    OnClick(cmdCancel, &Form::Close);
    LoadClientServices();
}

void frmClients_RescheduleFutureDuzo::LoadClientServices()
{
    grdServices->Fill(ReschedulableServices(mClientID), [](const ReschedulableService& service) {
        return GridRow{.key = service.schedule.id,
                       .cells = {service.name, service.price, service.jobType, service.schedule.frequency,
                                 service.employee, service.schedule.start}};
    });
    if (grdServices->RowCount() > 0)
        grdServices->SetRowColour(0, RowColour::kYellow);
}

std::vector<ServiceSchedule> frmClients_RescheduleFutureDuzo::SchedulesInGrid() const
{
    std::vector<ServiceSchedule> schedules;
    for (int row = 0; row < grdServices->RowCount(); ++row)
        schedules.push_back({grdServices->KeyAt<ClientServiceID>(row),
                             grdServices->Value<int>(row, colFrequency),
                             grdServices->Value<QDate>(row, colStartDate)});
    return schedules;
}

bool frmClients_RescheduleFutureDuzo::grdServices_ValidateEdit(int, int column, const QString& text)
{
    const bool isFrequency = column == colFrequency;
    const bool valid =
        isFrequency ? IsFrequency(ReadCell(grdServices->ColumnAt(column), text)) : ParseDate(text).isValid();
    if (!valid)
        RefuseUnderProgramTitle(isFrequency ? "Please enter a number." : "Please enter a valid start date.");
    return valid;
}

void frmClients_RescheduleFutureDuzo::cmdReschedule_Click()
{
    if (!grdServices->CommitEdit() || !mChanged)
        return;
    const BusyPointer busy;
    RescheduleClient(mClientID, SchedulesInGrid());
    Close();
}

} // namespace duzo::scheduling
