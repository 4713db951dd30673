#include "reports/rptDiary.h"

#include "core/Balances.h"
#include "core/BillingGroups.h"
#include "core/Connection.h"
#include "core/Statuses.h"
#include "platform/system/Clock.h"
#include "platform/values/Formats.h"
#include "platform/values/Text.h"
#include "reports/modGrouping.h"

namespace duzo::reports {

namespace {

// An "entry" is a job or a visit: the rows of its service lines, or one row when it has none.

/// The sheet's entries, with the period bound to ?1 and ?2 and the employee, or 0 for all, to ?3.
std::string FromListedEntries(const std::string& moreJoins = {})
{
    return R"(
        FROM Diary LEFT JOIN Clients ON Clients.Client_ID = Diary.Client_ID
             LEFT JOIN Clients AS Payer ON Payer.Client_ID = )" +
           kPayerOfClient + ' ' + moreJoins + R"(
        WHERE Diary.Status IN ('V', 'VD', 'J', 'JD', 'JI', 'JP', 'JU')
          AND Schedule_Date BETWEEN ?1 AND ?2 AND ?3 IN (0, Diary.Employee_ID) )";
}

void RecomputeAmountsOwing(DateRange period, EmployeeID employee)
{
    Transaction transaction;
    const RecordSet payers = ExecuteSQL("SELECT DISTINCT Payer.Client_ID" + FromListedEntries() +
                                            "AND Payer.Client_ID IS NOT NULL",
                                        period.from, EndOfDay(period.to), employee);
    for (const ClientID payer : payers.List<ClientID>())
        RecomputeAmountOwing(payer);
    transaction.Commit();
}

const char* OrderWithinSection(DiaryOrder order)
{
    if (order == DiaryOrder::Suburb)
        return "(SELECT MIN(Position) FROM Suburb_Position WHERE Suburb_Name = Clients.Suburb), "
               "Schedule_Date, Sequence, Diary_ID";
    return "Schedule_Date, Sequence, Clients.Suburb, Clients.Street, Diary.Client_ID, Diary_ID, Service_ID";
}

RecordSet ServiceLines(DateRange period, EmployeeID employee, DiaryOrder order)
{
    const std::string select = R"(
        SELECT IFNULL(Diary.Employee_ID, 0) AS Section, Employee_Name, Diary_ID, Schedule_Date,
               Diary.Status AS JobStatus, Total_Price, Diary.Notes AS JobNotes, Service, Price, Frequency,
               Clients.Client_ID, Clients.Status, Clients.Display_Name, Clients.Street_Number, Clients.Street,
               Clients.Suburb, Clients.Post_Code, Clients.Map, Clients.Phone_1, Clients.Phone_2, Clients.Notes,
               Payer.Client_ID AS Payer_ID, Payer.Account_Balance,
               (SELECT MIN(Schedule_Date) FROM Diary AS Later WHERE Later.Client_ID = Diary.Client_ID
                   AND Later.Schedule_Date > Diary.Schedule_Date AND Later.Status = ?4) AS Next_Visit,
               (SELECT MAX(Schedule_Date) FROM Diary AS Earlier WHERE Earlier.Client_ID = Diary.Client_ID
                   AND Earlier.Schedule_Date < Diary.Schedule_Date AND Earlier.Status <> ?4) AS Last_Visit)";
    return ExecuteSQL(select +
                          FromListedEntries("LEFT JOIN Employees USING (Employee_ID) "
                                            "LEFT JOIN Diary_Services USING (Diary_ID) "
                                            "LEFT JOIN Services USING (Service_ID)") +
                          "ORDER BY Section, " + OrderWithinSection(order) + ", Diary_Service_ID",
                      period.from, EndOfDay(period.to), employee, DiaryStatus::Job);
}

/// The text and a line break, or nothing at all.
QString LineIfAny(const QString& text)
{
    return Trim(text).isEmpty() ? QString() : Trim(text) + '\n';
}

QString ClientCell(const Record& entry)
{
    const QString secondPhone = entry["Phone_2"].Text();
    const QString phones =
        entry["Phone_1"].Text() + ' ' + (secondPhone.isEmpty() ? "" : " or " + secondPhone);
    const QString address = StreetOf(entry) + " \n" + SuburbOf(entry) + " (" + entry["Map"].Text() + ')';
    return LineIfAny(entry["Display_Name"].Text().toUpper()) + Trim(phones) + '\n' + LineIfAny(address);
}

QString VisitsCell(const Record& entry)
{
    const auto visit = [](const QString& label, const Value& day) {
        return (day.IsNull() ? QString() : label + FormatDate(day.Date())) + '\n';
    };
    return LineIfAny(entry["Notes"].Text()) + visit("LAST: ", entry["Last_Visit"]) +
           visit("NEXT: ", entry["Next_Visit"]);
}

QString ServicesCell(const Records& lines)
{
    QString services;
    QStringList frequencies;
    for (const Record& line : lines) {
        services += Trim(line["Service"].Text()) + ' ' + FormatCurrency(line["Price"].Amount()) + '\n';
        frequencies << line["Frequency"].Text();
    }
    const Record& entry = lines.front();
    return Trim(services + "Total: " + AmountText(entry["Total_Price"]) + '\n' + frequencies.join(", ") +
                " days\n" + GetStatusDesc(entry["JobStatus"].Text()) + '\n' +
                LineIfAny(entry["JobNotes"].Text()));
}

QString ResultCell(const Record& entry, bool lastOfSection)
{
    const QString owing =
        entry["Payer_ID"].IsNull() ? "" : FormatCurrency(-entry["Account_Balance"].Amount());
    return owing + "\n\nResult: \n\n________" + (lastOfSection ? "\n" : "");
}

QDate DayOf(const Records& entry)
{
    return entry.front()["Schedule_Date"].Date();
}

/// Nobody goes to a cancelled client any more, but what was done for one stays on record.
bool IsCalledOff(const Records& entry)
{
    return SameText(entry.front()["Status"].Text(), ClientStatus::Cancelled) && DayOf(entry) >= Today();
}

void AddTotals(Document& document, const std::vector<Records>& entries)
{
    Records jobs;
    for (const Records& entry : entries)
        if (KindOf(entry.front()["JobStatus"].Text()) == DiaryKind::Job)
            jobs.push_back(entry.front());
    if (jobs.empty())
        return;
    AddGroupHeading(document, "Total Count (inc. Visits) = " + QString::number(jobs.size()) +
                                  "  Total Amount = " + FormatCurrency(SumOf(jobs, "Total_Price")))
        .Align(CellAlign::Centre);
    AddBlankRow(document);
}

void AddSection(Document& document, const Records& lines)
{
    AddGroupHeading(document, "\nEMPLOYEE: " + lines.front()["Employee_Name"].Text() + '\n')
        .Align(CellAlign::Centre);
    std::vector<Records> entries = GroupBy(lines, "Diary_ID");
    std::erase_if(entries, IsCalledOff);

    QDate day;
    for (const Records& entry : entries) {
        if (DayOf(entry) != day) {
            day = DayOf(entry);
            AddGroupHeading(document, FormatDate(day, "ddd dd MMM yyyy")).Align(CellAlign::Centre);
        }
        document.AddRow({ClientCell(entry.front()), VisitsCell(entry.front()), ServicesCell(entry),
                         ResultCell(entry.front(), &entry == &entries.back())});
    }
    AddTotals(document, entries);
}

/// Entries left behind by deleted clients do not earn an employee a section.
bool HasNoClient(const Records& section)
{
    return std::ranges::all_of(section, [](const Record& line) { return line["Client_ID"].IsNull(); });
}

} // namespace

void PrintDiary(Report& report, DateRange period, EmployeeID employee, DiaryOrder order)
{
    RecomputeAmountsOwing(period, employee);
    std::vector<Records> sections = GroupBy(ServiceLines(period, employee, order), "Section");
    std::erase_if(sections, HasNoClient);

    Document& document = StartDocument(report, "Diary.doc", "Diary");
    StoreHeadings(document, "Daily Diary from " + PeriodTextWithDays(period), PrintDate::Omitted);
    document.StartTable({LeftColumn(2_in), LeftColumn(2.25_in), LeftColumn(2_in), CentredColumn(1_in)});
    document
        .SetHeaderRow({"Client/Phone/Address/Map", "Client Notes/Visits",
                       "Services/Amount/Frequency\n/Status/Job Notes", "Owing/\nResult"})
        .AsTitles()
        .Align(CellAlign::Centre);
    for (const Records& section : sections) {
        if (&section != &sections.front())
            document.LastRow().PageBreakAfter();
        AddSection(document, section);
    }
    document.EndTable();
}

QString GetStatusDesc(const QString& status)
{
    static const QHash<QString, QString> kTexts{
        {DiaryStatus::Job, "Job NOT DONE"},         {DiaryStatus::JobUnpaid, "Job DONE"},
        {DiaryStatus::JobPaid, "Job DONE"},         {DiaryStatus::JobDone, "Job DONE"},
        {DiaryStatus::JobInvoiced, "JOB INVOICED"}, {DiaryStatus::Visit, "Visit NOT DONE"},
        {DiaryStatus::VisitDone, "Visit DONE"},
    };
    return kTexts.value(status);
}

} // namespace duzo::reports
