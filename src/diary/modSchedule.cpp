#include "diary/modSchedule.h"

#include "core/BillingGroups.h"
#include "core/Connection.h"
#include "platform/system/Clock.h"
#include "platform/values/Text.h"

#include <tuple>
#include <unordered_map>

namespace duzo::diary {
namespace {

using SharedClient = std::shared_ptr<const ScheduleClient>;

/// Null when the client has been deleted.
SharedClient ReadClient(ClientID client)
{
    static const std::string sql =
        "SELECT " + kPayerOfClient +
        " AS Payer, Display_Name, Suburb, Post_Code, Street, Street_Number, Phone_1, Phone_2, Status, "
        "(SELECT MIN(Position) FROM Suburb_Position WHERE Suburb_Name = Suburb) AS Position "
        "FROM Clients WHERE Client_ID = ?";
    const auto found = ExecuteSQL(sql, client).First();
    if (!found)
        return nullptr;
    const Record& row = *found;
    const QStringList address{row["Suburb"].Text(), row["Post_Code"].Text(), row["Street"].Text(),
                              row["Street_Number"].Text()};
    return std::make_shared<const ScheduleClient>(
        ScheduleClient{.id = client,
                       .payer = row["Payer"].As<ClientID>(),
                       .name = Trim(row["Display_Name"].Text()),
                       .address = Trim(JoinNonEmpty(address, " ")),
                       .phones = row["Phone_1"].Text() + "; " + row["Phone_2"].Text(),
                       .suburbPosition = row["Position"].As<std::optional<int>>(),
                       .hasCancelled = SameText(row["Status"].Text(), ClientStatus::Cancelled)});
}

/// The columns of kSelectEntries.
enum { Entry, Client, Employee, Scheduled, Sequence, Status, Description, Price, Payment, Service };

const std::string kSelectEntries =
    "SELECT Diary_ID, Client_ID, Employee_ID, Schedule_Date, Sequence, Status, Description, Total_Price, "
    "Payment_ID, (SELECT MIN(Service_ID) FROM Diary_Services WHERE Diary_ID = Diary.Diary_ID) FROM Diary ";

/// Without the rows of clients that have been deleted.
std::vector<ScheduleEntry> ToEntries(const RecordSet& rows)
{
    const Transaction reading; // locks the file once, in place of once for each client

    // A long range names each client dozens of times, so each is read once and shared.
    std::unordered_map<ClientID, SharedClient> clients;
    std::vector<ScheduleEntry> entries;
    entries.reserve(rows.size());
    for (const Record& row : rows) {
        const auto id = row[Client].As<ClientID>();
        SharedClient& client = clients[id];
        if (!client)
            client = ReadClient(id);
        if (!client)
            continue;
        entries.push_back({.id = row[Entry].As<DiaryID>(),
                           .client = client,
                           .employee = row[Employee].As<EmployeeID>(),
                           .scheduled = row[Scheduled].Moment(),
                           .sequence = row[Sequence].Integer(),
                           .status = row[Status].Text().toUpper(),
                           .description = row[Description].Text(),
                           .price = row[Price].Amount(),
                           .firstService = row[Service].As<ServiceID>(),
                           .payment = row[Payment].As<PaymentID>()});
    }
    return entries;
}

/// Sorts by keys taken once, and moves each entry once: a year's rows would otherwise be swapped about
/// whole, and each comparison would read its client.
template <typename Key>
void SortBy(std::vector<ScheduleEntry>& entries, Key (*keyOf)(const ScheduleEntry&))
{
    std::vector<std::pair<Key, std::size_t>> keys;
    keys.reserve(entries.size());
    for (std::size_t place = 0; place < entries.size(); ++place)
        keys.emplace_back(keyOf(entries[place]), place);
    std::ranges::sort(keys);
    std::vector<ScheduleEntry> sorted;
    sorted.reserve(entries.size());
    for (const auto& key : keys)
        sorted.push_back(std::move(entries[key.second]));
    entries = std::move(sorted);
}

// Over a year's rows this takes a fraction of the time that the database needs to sort them.
void Sort(std::vector<ScheduleEntry>& entries, DiaryOrder order)
{
    if (order == DiaryOrder::Suburb)
        SortBy(
            entries, +[](const ScheduleEntry& entry) {
                return std::tuple(entry.client->suburbPosition, entry.sequence, entry.id);
            });
    else
        SortBy(
            entries, +[](const ScheduleEntry& entry) {
                return std::tuple(entry.sequence, entry.client->id, entry.firstService, entry.id);
            });
}

} // namespace

Schedule ScheduleFor(DateRange days, EmployeeID employee, DiaryOrder order)
{
    Schedule schedule{
        .entries = ToEntries(ExecuteSQL(
            kSelectEntries + "WHERE Schedule_Date BETWEEN ?1 AND ?2 AND (?3 IS NULL OR Employee_ID = ?3)",
            days.from, EndOfDay(days.to), NullIfNone(employee)))};
    for (const ScheduleEntry& entry : schedule.entries) {
        if (entry.status == DiaryStatus::Job || IsDoneJob(entry.status)) {
            ++schedule.jobCount;
            schedule.jobsAmount += entry.price;
        }
        if (!entry.employee)
            schedule.lacksAnEmployee = true;
    }
    std::erase_if(schedule.entries, [today = Today()](const ScheduleEntry& entry) {
        return entry.client->hasCancelled && entry.scheduled.day >= today;
    });
    Sort(schedule.entries, order);
    return schedule;
}

std::optional<ScheduleEntry> FindScheduleEntry(DiaryID entry)
{
    const auto found = ToEntries(ExecuteSQL(kSelectEntries + "WHERE Diary_ID = ?", entry));
    return found.empty() ? std::nullopt : std::optional(found.front());
}

void SaveSequence(const std::vector<DiaryID>& entries)
{
    Transaction transaction;
    for (int place = 0; const DiaryID entry : entries)
        ExecuteSQL("UPDATE Diary SET Sequence = ?1 WHERE Diary_ID = ?2 AND Sequence IS NOT ?1", ++place,
                   entry);
    transaction.Commit();
}

} // namespace duzo::diary
