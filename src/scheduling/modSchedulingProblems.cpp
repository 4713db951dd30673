#include "scheduling/modSchedulingProblems.h"

#include "core/Connection.h"
#include "core/Globals.h"
#include "core/Holidays.h"
#include "platform/system/Clock.h"
#include "platform/system/Settings.h"
#include "platform/values/Text.h"
#include "scheduling/DiaryEntries.h"

namespace duzo::scheduling {
namespace {

constexpr auto kSettingsSection = "Scheduling problem screen";

bool HasDiaryEntryOn(ClientID client, QDate day)
{
    return HasDiaryEntryIn(client, {day, day});
}

bool HasProblem(ClientID client, QDate nextVisit, std::optional<int> frequency, DateRange future)
{
    if (!nextVisit.isValid())
        return true;
    if (frequency == 0 && nextVisit < future.from)
        return false;
    const int step = frequency.value_or(0);
    for (QDate due = nextVisit;; due = due.addDays(step)) {
        const QDate day = NextNonHolidayDate(due);
        if (day > future.to)
            return false;
        if (step == 0 || !HasDiaryEntryOn(client, day))
            return true;
    }
}

/// The four parts with a blank after each but the last, an empty part too.
QString AddressIn(const Record& client)
{
    return Trim(QStringList{client["Street_Number"].Text(), client["Street"].Text(), client["Suburb"].Text(),
                            client["Post_Code"].Text()}
                    .join(u' '));
}

} // namespace

std::vector<SchedulingProblem> FindSchedulingProblems()
{
    // One transaction spares each of the many look-ups its own locking of the file.
    Transaction reading;
    const DateRange future{Today(), Today().addDays(gDaysToAdvanceSchedule)};
    const RecordSet services = ExecuteSQL(
        "SELECT Client_ID, Clients.Status, Display_Name, Street_Number, Street, Suburb, Post_Code, "
        "Frequency, Next_Visit FROM Clients JOIN Client_Services USING (Client_ID) "
        "WHERE Clients.Status = ? AND Client_Services.Status = ? ORDER BY Display_Name, Client_Service_ID",
        ClientStatus::Active, JobType::Regular);
    std::vector<SchedulingProblem> problems;
    for (const Record& row : services) {
        const auto client = row["Client_ID"].As<ClientID>();
        if (HasProblem(client, row["Next_Visit"].Date(), row["Frequency"].As<std::optional<int>>(), future))
            problems.push_back({client, row["Status"].Text(), row["Display_Name"].Text(), AddressIn(row)});
    }
    reading.Commit();
    return problems;
}

bool ChecksSchedulesAtStartUp()
{
    return GetFlagSetting(kSettingsSection, "Show", true);
}

void SetChecksSchedulesAtStartUp(bool check)
{
    SaveFlagSetting(kSettingsSection, "Show", check);
}

} // namespace duzo::scheduling
