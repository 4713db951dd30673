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

/// The columns of the statement in ReadClients.
enum {
    ClientKey,
    Payer,
    Name,
    Suburb,
    PostCode,
    Street,
    StreetNumber,
    Phone1,
    Phone2,
    ClientState,
    Position
};

/// Fills in the clients named, in one statement: a long range names hundreds of them. A client that has been
/// deleted stays null.
void ReadClients(std::unordered_map<ClientID, SharedClient>& clients)
{
    static const std::string sql =
        "SELECT Client_ID, " + kPayerOfClient +
        ", Display_Name, Suburb, Post_Code, Street, Street_Number, Phone_1, Phone_2, Status, "
        "(SELECT MIN(Position) FROM Suburb_Position WHERE Suburb_Name = Suburb) "
        "FROM Clients WHERE Client_ID IN (SELECT value FROM json_each(?))";
    QStringList ids;
    for (const auto& client : clients)
        ids.append(QString::number(client.first.Number()));
    for (const Record& row : ExecuteSQL(sql, '[' + ids.join(u',') + ']')) {
        const auto id = row[ClientKey].As<ClientID>();
        const QStringList address{row[Suburb].Text(), row[PostCode].Text(), row[Street].Text(),
                                  row[StreetNumber].Text()};
        clients[id] = std::make_shared<const ScheduleClient>(
            ScheduleClient{.id = id,
                           .payer = row[Payer].As<ClientID>(),
                           .name = Trim(row[Name].Text()),
                           .address = Trim(JoinNonEmpty(address, " ")),
                           .phones = row[Phone1].Text() + "; " + row[Phone2].Text(),
                           .suburbPosition = row[Position].As<std::optional<int>>(),
                           .hasCancelled = SameText(row[ClientState].Text(), ClientStatus::Cancelled)});
    }
}

/// The columns of kSelectEntries.
enum { Entry, Client, Employee, Scheduled, Sequence, Status, Description, Price, Payment, Service };

const std::string kSelectEntries =
    "SELECT Diary_ID, Client_ID, Employee_ID, Schedule_Date, Sequence, Status, Description, Total_Price, "
    // Faster than MIN(), which reads every line of the job.
    "Payment_ID, (SELECT Service_ID FROM Diary_Services WHERE Diary_ID = Diary.Diary_ID AND "
    "Service_ID IS NOT NULL ORDER BY Service_ID LIMIT 1) FROM Diary ";

/// Reads the entries that `where` picks, in the order of the rows, and their clients; each client once for
/// all of its rows. A row of a client that has been deleted is left out.
template <class... Arguments>
std::vector<ScheduleEntry> ReadEntries(const std::string& where, const Arguments&... arguments)
{
    std::vector<ScheduleEntry> entries;
    std::vector<ClientID> clientOfEntry;
    // The rows come by the day, and a status mostly repeats from one row to the next: each is read once for a
    // run of rows that have it.
    Value scheduled;
    DateTime moment;
    Value storedStatus;
    QString status;
    ReadEachRow(
        kSelectEntries + where,
        [&](std::span<const Value> row) {
            if (row[Scheduled].Raw() != scheduled.Raw() || entries.empty()) {
                scheduled = row[Scheduled];
                moment = scheduled.Moment();
            }
            if (row[Status].Raw() != storedStatus.Raw() || entries.empty()) {
                storedStatus = row[Status];
                status = storedStatus.Text().toUpper();
            }
            clientOfEntry.push_back(row[Client].As<ClientID>());
            entries.push_back({.id = row[Entry].As<DiaryID>(),
                               .employee = row[Employee].As<EmployeeID>(),
                               .scheduled = moment,
                               .sequence = row[Sequence].Integer(),
                               .status = status,
                               .description = row[Description].Text(),
                               .price = row[Price].Amount(),
                               .firstService = row[Service].As<ServiceID>(),
                               .payment = row[Payment].As<PaymentID>()});
        },
        arguments...);

    std::unordered_map<ClientID, SharedClient> clients;
    for (const ClientID client : clientOfEntry)
        clients.try_emplace(client);
    ReadClients(clients);
    for (std::size_t place = 0; place < entries.size(); ++place)
        entries[place].client = clients.at(clientOfEntry[place]);
    std::erase_if(entries, [](const ScheduleEntry& entry) { return !entry.client; });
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
        .entries = ReadEntries("WHERE Schedule_Date BETWEEN ?1 AND ?2 AND (?3 IS NULL OR Employee_ID = ?3)",
                               days.from, EndOfDay(days.to), NullIfNone(employee))};
    // Each status is weighed once for a run of entries that have it.
    std::optional<QString> status;
    bool isJob = false;
    for (const ScheduleEntry& entry : schedule.entries) {
        if (entry.status != status) {
            status = entry.status;
            isJob = entry.status == DiaryStatus::Job || IsDoneJob(entry.status);
        }
        if (isJob) {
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
    const auto found = ReadEntries("WHERE Diary_ID = ?", entry);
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
