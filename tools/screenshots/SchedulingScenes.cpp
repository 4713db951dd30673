#include "Screenshots.h"

namespace duzo::screenshots {
namespace {

using SchedulingScenes = Scene;

TEST_F(SchedulingScenes, Reschedule)
{
    Shoot(Menu("Functions", "Reschedule"), "scheduling-reschedule");
}

TEST_F(SchedulingScenes, Problems)
{
    ExecuteSQL("DELETE FROM Diary WHERE Client_ID < 8 AND Schedule_Date > ?", Today());
    const Window list = Menu("Functions", "List of clients with job scheduling problem");
    Shoot(list, "scheduling-problems");
    Shoot(list.Click("cmdReschedule"), "scheduling-reschedule-modal");
}

TEST_F(SchedulingScenes, OneClient)
{
    Shoot(Do([] { Navigate().RescheduleClient(ClientID(1)); }), "scheduling-one-client");
}

TEST_F(SchedulingScenes, Visit)
{
    const Window editor = Do([] { Navigate().OpenVisit({}, ClientID(1)); });
    Shoot(editor.Type("txtPurpose", "Measure the back lawn for new turf"), "scheduling-visit");
}

TEST_F(SchedulingScenes, Frequencies)
{
    Shoot(Menu("Setup", "Miscellaneous lists", "Schedule frequencies"), "scheduling-frequencies");
}

TEST_F(SchedulingScenes, Holidays)
{
    InsertRow("Holiday", {{"Hol_Date", "18/04"}, {"Hol_Year", 2025}, {"Hol_Description", "Good Friday"}});
    const Window editor = Menu("Setup", "Miscellaneous lists", "Holiday");
    Shoot(editor.Grid("fgHoliday").Select(2), "scheduling-holidays");
}

TEST_F(SchedulingScenes, SuburbOrder)
{
    Shoot(Do([] { Navigate().EditSuburbOrder(); }), "scheduling-suburb-order");
}

} // namespace
} // namespace duzo::screenshots
