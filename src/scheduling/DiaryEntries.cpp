#include "scheduling/DiaryEntries.h"

#include "core/Balances.h"
#include "core/Connection.h"
#include "core/Statuses.h"
#include "core/Tax.h"
#include "platform/values/Text.h"

namespace duzo::scheduling {
namespace {

const std::string kUnattached = "IFNULL(Invoice_ID, 0) <= 0 AND IFNULL(Payment_ID, 0) <= 0";
const std::string kLinesOfService =
    "SELECT 1 FROM Diary JOIN Diary_Services USING (Diary_ID) WHERE Client_ID = ? AND Service_ID = ?";

template <class... Arguments>
void DeleteEntriesWhere(const std::string& condition, const Arguments&... arguments)
{
    ExecuteSQL("DELETE FROM Diary_Services WHERE Diary_ID IN (SELECT Diary_ID FROM Diary WHERE " + condition +
                   ")",
               arguments...);
    ExecuteSQL("DELETE FROM Diary WHERE " + condition, arguments...);
}

QString WithCode(const QString& description, const QString& code)
{
    return Trim(Trim(description).isEmpty() ? code : description + ", " + code);
}

QString WithNotes(const QString& notes, const QString& more)
{
    return Trim(notes).isEmpty() || Trim(more).isEmpty() ? notes + more : notes + " /// " + more;
}

} // namespace

ClientID ClientOf(DiaryID entry)
{
    return ExecuteSQL("SELECT Client_ID FROM Diary WHERE Diary_ID = ?", entry).Scalar().As<ClientID>();
}

void DeleteDiaryEntry(DiaryID entry)
{
    Transaction transaction;
    const ClientID client = ClientOf(entry);
    DeleteEntriesWhere("Diary_ID = ?", entry);
    RecomputeAmountOwing(client);
    transaction.Commit();
}

void RecalculateDiaryGST(DiaryID entry)
{
    Transaction transaction;
    const auto rate = GetFieldValue("infOptions.GST_Percentage").As<TaxRate>();
    const RecordSet lines =
        ExecuteSQL("SELECT Diary_Service_ID, Price FROM Diary_Services WHERE Diary_ID = ?", entry);
    Money total;
    for (const Record& line : lines) {
        const Money tax = rate.UnroundedPartOf(line["Price"].Amount());
        ExecuteSQL("UPDATE Diary_Services SET GST = ? WHERE Diary_Service_ID = ?", tax,
                   line["Diary_Service_ID"]);
        total += tax;
    }
    if (!lines.empty())
        ExecuteSQL("UPDATE Diary SET Total_GST = ? WHERE Diary_ID = ?", total.RoundedHalfAwayFromZero(),
                   entry);
    transaction.Commit();
}

bool HasDiaryEntryIn(ClientID client, DateRange days)
{
    return !ExecuteSQL("SELECT 1 FROM Diary WHERE Client_ID = ? AND Schedule_Date BETWEEN ? AND ? LIMIT 1",
                       client, days.from, EndOfDay(days.to))
                .empty();
}

bool IsServiceScheduledForTheDay(ClientID client, ServiceID service, QDate day)
{
    static const std::string sql = kLinesOfService + " AND Schedule_Date = ? LIMIT 1";
    return !ExecuteSQL(sql, client, service, day).empty();
}

bool IsServiceScheduledFrom(ClientID client, ServiceID service, QDate day)
{
    static const std::string sql = kLinesOfService + " AND Schedule_Date >= ? LIMIT 1";
    return !ExecuteSQL(sql, client, service, day).empty();
}

bool WasServiceEverScheduled(ClientID client, ServiceID service)
{
    static const std::string sql = kLinesOfService + " LIMIT 1";
    return !ExecuteSQL(sql, client, service).empty();
}

bool IsServiceQuotedFrom(ClientID client, ServiceID service, QDate day)
{
    static const std::string sql = kLinesOfService + " AND Schedule_Date >= ? AND Status LIKE 'Q%' LIMIT 1";
    return !ExecuteSQL(sql, client, service, day).empty();
}

DiaryID SetUpDiaryEntryGetDiaryID(ClientID client, EmployeeID employee, const QString& status, QDate day)
{
    static const std::string find = "SELECT MIN(Diary_ID) FROM Diary WHERE Client_ID = ? AND Employee_ID = ? "
                                    "AND Status = ? AND Schedule_Date = ? AND " +
                                    kUnattached;
    if (const auto entry = ExecuteSQL(find, client, employee, status, day).Scalar().As<DiaryID>())
        return entry;
    return ExecuteSQL(
               "INSERT INTO Diary (Client_ID, Employee_ID, Status, Schedule_Date, Sequence) VALUES "
               "(?1, ?2, ?3, ?4, IFNULL((SELECT MAX(Sequence) FROM Diary WHERE Schedule_Date = ?4), 0) + 1)",
               client, employee, status, day)
        .InsertedKey<DiaryID>();
}

void SetUpDiaryServiceEntry(DiaryID entry, const ServiceLine& line)
{
    const auto row = ExecuteSQL("SELECT Description, Notes FROM Diary WHERE Diary_ID = ?", entry).First();
    if (!row)
        throw RecordGone();
    const Money tax = GSTComponent(line.price);
    ExecuteSQL(
        "INSERT INTO Diary_Services (Diary_ID, Service_ID, Price, GST, Frequency) VALUES (?, ?, ?, ?, ?)",
        entry, line.service, line.price, tax, line.frequency);
    ExecuteSQL("UPDATE Diary SET Description = ?, Notes = ?, Total_Price = IFNULL(Total_Price, 0) + ?, "
               "Total_GST = IFNULL(Total_GST, 0) + ? WHERE Diary_ID = ?",
               WithCode((*row)["Description"].Text(), line.code),
               WithNotes((*row)["Notes"].Text(), line.notes), line.price, tax, entry);
}

void RemovePlannedEntries(ClientID client, QDate from)
{
    DeleteEntriesWhere("Client_ID = ? AND Schedule_Date >= ? AND Status IN (?, ?) AND " + kUnattached, client,
                       from, DiaryStatus::Job, DiaryStatus::Quote);
}

void RemoveUnchargedEntries(ClientID client, const DateTime& after)
{
    DeleteEntriesWhere("Client_ID = ? AND Schedule_Date > ? AND (Status IN " + kDoneJobs +
                           ") IS NOT TRUE AND " + kUnattached,
                       client, after);
}

} // namespace duzo::scheduling
