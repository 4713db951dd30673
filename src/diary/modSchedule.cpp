#include "diary/modSchedule.h"

#include "core/Balances.h"
#include "core/BillingGroups.h"
#include "core/Connection.h"
#include "platform/system/Clock.h"
#include "platform/values/Text.h"

#include <set>
#include <unordered_map>

namespace duzo::diary {
namespace {

ScheduleClient ReadClient(ClientID client)
{
    static const std::string sql =
        "SELECT " + kPayerOfClient +
        " AS Payer, Display_Name, Suburb, Post_Code, Street, Street_Number, Phone_1, Phone_2, Status "
        "FROM Clients WHERE Client_ID = ?";
    const Record row = ExecuteSQL(sql, client)[0];
    return {.id = client,
            .payer = row["Payer"].As<ClientID>(),
            .name = Trim(row["Display_Name"].Text()),
            .address = Trim(JoinNonEmpty({row["Suburb"].Text(), row["Post_Code"].Text(), row["Street"].Text(),
                                          row["Street_Number"].Text()},
                                         " ")),
            .phones = row["Phone_1"].Text() + "; " + row["Phone_2"].Text(),
            .hasCancelled = SameText(row["Status"].Text(), ClientStatus::Cancelled)};
}

/// A long range names each client dozens of times; this reads it once.
class ClientCache {
public:
    std::shared_ptr<const ScheduleClient> operator[](ClientID id)
    {
        auto& client = mClients[id];
        if (!client)
            client = std::make_shared<const ScheduleClient>(ReadClient(id));
        return client;
    }

private:
    std::unordered_map<ClientID, std::shared_ptr<const ScheduleClient>> mClients;
};

std::string OrderBy(DiaryOrder order)
{
    if (order == DiaryOrder::Suburb)
        return "(SELECT MIN(Position) FROM Suburb_Position WHERE Suburb_Name = Suburb), Sequence, Diary_ID";
    return "Sequence, Client_ID, "
           "(SELECT MIN(Service_ID) FROM Diary_Services WHERE Diary_ID = Diary.Diary_ID), Diary_ID";
}

} // namespace

Schedule ScheduleFor(DateRange days, EmployeeID employee, DiaryOrder order)
{
    enum { Entry, Client, Employee, Scheduled, Status, Description, Price, Invoice, Payment, Counts };
    const RecordSet rows = ExecuteSQL(
        "SELECT Diary_ID, Client_ID, Employee_ID, Schedule_Date, Diary.Status, Description, Total_Price, "
        "Invoice_ID, Payment_ID, Diary.Status IN " +
            kUncancelledJobs +
            " FROM Diary JOIN Clients USING (Client_ID) "
            "WHERE Schedule_Date BETWEEN ?1 AND ?2 AND (?3 IS NULL OR Employee_ID = ?3) ORDER BY " +
            OrderBy(order),
        days.from, EndOfDay(days.to), NullIfNone(employee));

    const QDate today = Today();
    ClientCache clients;
    Schedule schedule;
    schedule.entries.reserve(rows.size());
    for (const Record& row : rows) {
        ScheduleEntry entry{.id = row[Entry].As<DiaryID>(),
                            .client = clients[row[Client].As<ClientID>()],
                            .employee = row[Employee].As<EmployeeID>(),
                            .scheduled = row[Scheduled].Moment(),
                            .status = row[Status].Text().toUpper(),
                            .description = row[Description].Text(),
                            .price = row[Price].Amount(),
                            .invoice = row[Invoice].As<InvoiceID>(),
                            .payment = row[Payment].As<PaymentID>()};
        if (row[Counts].Flag()) {
            ++schedule.jobCount;
            schedule.jobsAmount += entry.price;
        }
        if (!entry.employee)
            schedule.lacksAnEmployee = true;
        if (!entry.client->hasCancelled || entry.scheduled.day < today)
            schedule.entries.push_back(std::move(entry));
    }
    return schedule;
}

void SaveSequence(const std::vector<DiaryID>& entries)
{
    Transaction transaction;
    for (int place = 0; const DiaryID entry : entries)
        ExecuteSQL("UPDATE Diary SET Sequence = ?1 WHERE Diary_ID = ?2 AND Sequence IS NOT ?1", ++place,
                   entry);
    transaction.Commit();
}

void RecomputeClientsOf(const Schedule& schedule)
{
    std::set<ClientID> clients;
    for (const ScheduleEntry& entry : schedule.entries)
        clients.insert(entry.client->id);

    Transaction transaction;
    for (const ClientID client : clients)
        RecomputeAmountOwing(client);
    transaction.Commit();
}

} // namespace duzo::diary
