#include "import/windows/frmInitialSetup_Schedules.h"

#include "import/modCleanUp.h"
#include "platform/values/Text.h"

namespace duzo::importing {
namespace {

enum { colClient, colAddress, colStatus, colNextVisit, colFrequency };

std::vector<GridColumn> Columns()
{
    return {
        {.heading = "Client ", .stretch = true},
        {.heading = "Address", .stretch = true},
        {.heading = "Status", .width = 1560},
        {.heading = "Next visit", .kind = ColumnKind::Date, .width = 1800, .editable = true},
        {.heading = "Frequency", .kind = ColumnKind::Number, .width = 1500, .editable = true},
    };
}

} // namespace

void frmInitialSetup_Schedules::ShowYourself()
{
    const std::vector<ClientSchedule> schedules = ListClientSchedules();
    auto& form = Instance<frmInitialSetup_Schedules>();
    form.grdClients->Fill(schedules, [](const ClientSchedule& schedule) {
        return GridRow{.key = schedule.service,
                       .cells = {schedule.name, schedule.address, schedule.status, schedule.nextVisit,
                                 schedule.frequency}};
    });
    form.ShowOrBringToFront();
}

frmInitialSetup_Schedules::frmInitialSetup_Schedules()
    : CleanUpGrid("frmInitialSetup_Schedules", "Client schedules",
                  "Click a next visit, or the days between visits, to correct it.", Columns())
{
    // A value can be changed here, but not cleared.
    On(grdClients->ValidateEdit, [](int, int, const QString& text) { return !Trim(text).isEmpty(); });
}

void frmInitialSetup_Schedules::SaveChanges(int row, int column)
{
    const auto service = grdClients->KeyAt<ClientServiceID>(row);
    if (column == colNextVisit)
        SaveNextVisit(service, grdClients->Value<DateTime>(row, column));
    else
        SaveFrequency(service, grdClients->Value<qint64>(row, column));
}

} // namespace duzo::importing
