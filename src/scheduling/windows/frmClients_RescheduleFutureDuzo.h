#pragma once

#include "platform/widgets/Widgets.h"
#include "scheduling/modRescheduling.h"

namespace duzo::scheduling {

/// Gives a client's services new frequencies and start dates. Nothing is written before "Re-schedule".
class frmClients_RescheduleFutureDuzo : public Form {
public:
    static void ShowYourself(ClientID client);

private:
    enum { colService, colPrice, colJobType, colFrequency, colEmployee, colStartDate };

    explicit frmClients_RescheduleFutureDuzo(ClientID client);

    void LoadClientServices();
    std::vector<ServiceSchedule> SchedulesInGrid() const;
    bool grdServices_ValidateEdit(int row, int column, const QString& text);
    void cmdReschedule_Click();

    Grid* grdServices = new Grid(this, "grdServices",
                                 {
                                     {.heading = "Service", .stretch = true},
                                     {.heading = "Price", .kind = ColumnKind::Amount},
                                     {.heading = "Job type", .width = 1400},
                                     {.heading = "Frequency", .kind = ColumnKind::Number, .editable = true},
                                     {.heading = "Employee", .width = 2000},
                                     {.heading = "Start Date",
                                      .kind = ColumnKind::Date,
                                      .width = 1800,
                                      .editable = true,
                                      .dateFormat = "dd MMM yyyy"},
                                 });
    Button* cmdReschedule = new Button(this, "cmdReschedule", "Re-schedule");
    Button* cmdCancel = new Button(this, "cmdCancel", "Cancel");

    ClientID mClientID;
    bool mChanged = false;
};

} // namespace duzo::scheduling
