#include "scheduling/modCrunchers.h"

#include "core/Connection.h"
#include "core/Globals.h"
#include "core/Holidays.h"
#include "core/Options.h"
#include "platform/system/Clock.h"
#include "platform/values/Text.h"
#include "scheduling/DiaryEntries.h"
#include "scheduling/ScheduledServices.h"

namespace duzo::scheduling {
namespace {

/// What one pass of the generator covers.
struct Pass {
    DateRange window;
    Generation generation;
    QDate earlierEnd = {}; ///< of the pass that this one goes on from, if any
};

QDate Horizon()
{
    return Today().addDays(gDaysToAdvanceSchedule);
}

QDate LastScheduleEnding()
{
    return GetFieldValue("infSystem.Last_Schedule_Ending").Date();
}

void StoreScheduleEnding(QDate end)
{
    ExecuteSQL("UPDATE infSystem SET Last_Schedule_Ending = ?", end);
}

/// A converted diary can reach past the horizon, and no later advance comes back to those days.
DateRange WholeFuture()
{
    return {Today(), std::max(Horizon(), LastScheduleEnding())};
}

void Place(ClientID client, const ScheduledService& service, QDate due, const char* status)
{
    const QDate day = NextNonHolidayDate(due);
    // The due day counts too: its job may have been placed before the day was made a holiday.
    if (IsServiceScheduledForTheDay(client, service.line.service, day) ||
        (day != due && IsServiceScheduledForTheDay(client, service.line.service, due)))
        return;
    SetUpDiaryServiceEntry(SetUpDiaryEntryGetDiaryID(client, service.employee, status, day), service.line);
}

void PlaceJobs(ClientID client, const ScheduledServices& services, const Pass& pass)
{
    const auto wasCovered = [&pass](QDate due) { return due <= pass.earlierEnd; };
    for (const ScheduledService& service : services) {
        std::vector<QDate> dates = service.DueDates(pass.window);
        // A job that the earlier pass placed and that is not there now was moved or deleted by hand.
        if (std::ranges::any_of(dates, wasCovered) && WasServiceEverScheduled(client, service.line.service))
            std::erase_if(dates, wasCovered);
        for (const QDate due : dates)
            Place(client, service, due, DiaryStatus::Job);
    }
}

/// Moving an appointment leaves its service's next visit as it was.
bool HasAppointment(ClientID client, const ScheduledService& service)
{
    return IsServiceQuotedFrom(client, service.line.service, std::min(service.nextVisit, Today()));
}

void PlaceAppointments(ClientID client, ScheduledServices services, Generation generation)
{
    std::erase_if(services, [&](const ScheduledService& service) {
        return !service.nextVisit.isValid() ||
               (generation == Generation::AddMissing && HasAppointment(client, service));
    });
    for (const ScheduledService& service : services)
        Place(client, service, service.nextVisit, DiaryStatus::Quote);
}

void AdvanceNextVisits(const ScheduledServices& services)
{
    for (const ScheduledService& service : services) {
        if (!service.Repeats())
            continue;
        if (const QDate due = service.FirstDueFrom(Today()); due != service.nextVisit)
            ExecuteSQL("UPDATE Client_Services SET Next_Visit = ? WHERE Client_Service_ID = ?", due,
                       service.scheduleRow);
    }
}

void ScheduleClient(ClientID client, const QString& status, const Pass& pass)
{
    if (pass.generation == Generation::Rebuild)
        RemovePlannedEntries(client, pass.window.from);
    if (SameText(status, ClientStatus::QuoteOnly)) {
        PlaceAppointments(client, ServicesOf(client), pass.generation);
    } else if (SameText(status, ClientStatus::Active)) {
        const ScheduledServices services = ServicesOf(client);
        PlaceJobs(client, services, pass);
        AdvanceNextVisits(services);
    }
}

void AdvanceByStatus(ClientID client, const QString& status, const Pass& pass)
{
    if (SameText(status, ClientStatus::Active) || SameText(status, ClientStatus::QuoteOnly))
        ScheduleClient(client, status, pass);
    else if (SameText(status, ClientStatus::Cancelled) || SameText(status, ClientStatus::Transferred))
        RemoveUnchargedEntries(client, Now());
}

bool IsDamage(const Failure& failure)
{
    return failure.Number() == DatabaseFailure::kDamaged;
}

struct ClientFailure {
    QString client;
    Failure cause;
};

std::vector<ClientFailure> AdvanceEveryClient(const Pass& pass)
{
    std::vector<ClientFailure> failures;
    for (const Record& row : ExecuteSQL("SELECT Client_ID, Status, Display_Name FROM Clients ORDER BY 1")) {
        try {
            Transaction item;
            AdvanceByStatus(row["Client_ID"].As<ClientID>(), row["Status"].Text(), pass);
            item.Commit();
        } catch (const Failure& failure) {
            if (IsDamage(failure))
                throw;
            failures.push_back({row["Display_Name"].Text(), failure});
        }
    }
    return failures;
}

Failure Summary(const std::vector<ClientFailure>& failures)
{
    const auto& [client, cause] = failures.front();
    const QString who = failures.size() == 1
                            ? client
                            : QString("%1 clients (the first is %2)").arg(failures.size()).arg(client);
    return Failure(QString("The jobs of %1 could not be scheduled: %2").arg(who, cause.Description()),
                   cause.Number());
}

/// One transaction of the generator.
void Generate(const std::function<void()>& work)
{
    try {
        Transaction transaction;
        work();
        transaction.Commit();
    } catch (const DatabaseFailure& failure) {
        if (failure.IsDamage())
            throw DamageFound(failure);
        throw;
    }
}

bool LacksNextVisit(ClientID client, const ScheduledService& service)
{
    return service.Repeats() &&
           !HasDiaryEntryIn(client, {Today(), NextNonHolidayDate(service.FirstDueFrom(Today()))});
}

void Realign(ClientID client)
{
    ScheduledServices services = ServicesOf(client);
    AdvanceNextVisits(services);
    if (std::ranges::none_of(services, std::bind_front(LacksNextVisit, client)))
        return;
    // A service that has jobs to come was moved or thinned out by hand; filling it in would double them.
    std::erase_if(services, [client](const ScheduledService& service) {
        return IsServiceScheduledFrom(client, service.line.service, Today());
    });
    PlaceJobs(client, services, {WholeFuture(), Generation::AddMissing});
}

} // namespace

void AdvanceScheduleForClient(ClientID client)
{
    Generate([client] { AdvanceScheduleForClient(client, WholeFuture(), Generation::Rebuild); });
}

void AdvanceScheduleForClient(ClientID client, DateRange window, Generation generation)
{
    Generate([&] {
        const Value status = ExecuteSQL("SELECT Status FROM Clients WHERE Client_ID = ?", client).Scalar();
        ScheduleClient(client, status.Text(), {window, generation});
    });
}

void AdvanceScheduleGlobally(Generation generation)
{
    std::vector<ClientFailure> failures;
    Generate([&] {
        if (generation == Generation::Rebuild)
            StoreScheduleEnding({});
        const QDate oldEnd = LastScheduleEnding();
        const DateRange window{oldEnd.isValid() ? oldEnd : Today(), Horizon()};
        if (window.to <= window.from)
            return;
        failures = AdvanceEveryClient({window, generation, oldEnd});
        // No later pass would come back for the days that a failed client has missed.
        if (failures.empty())
            StoreScheduleEnding(window.to);
    });
    if (!failures.empty())
        throw Summary(failures);
}

void RealignNextVisits()
{
    // The horizon, the tax rate and the holidays must be those of the file that is being upgraded.
    LoadOptions();
    LoadHolidaysIntoArray();
    Generate([] {
        for (const Record& row :
             ExecuteSQL("SELECT Client_ID FROM Clients WHERE Status = ? ORDER BY 1", ClientStatus::Active))
            Realign(row[0].As<ClientID>());
    });
}

} // namespace duzo::scheduling
