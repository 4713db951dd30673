#include "reports/rptWorkDone.h"

#include "core/Connection.h"
#include "core/Statuses.h"
#include "platform/values/Formats.h"
#include "reports/modGrouping.h"

namespace duzo::reports {

namespace {

constexpr int kStatusColumn = 3;

RecordSet DoneServiceLines(DateRange period)
{
    return ExecuteSQL(R"(
        SELECT Client_ID, Display_Name, Street_Number, Street, Suburb, Post_Code, Schedule_Date, Service,
               Price, GST
        FROM Clients JOIN Diary USING (Client_ID) JOIN Diary_Services USING (Diary_ID)
             JOIN Services USING (Service_ID)
        WHERE Client_ID IN (SELECT Client_ID FROM lstClientsToPrint)
          AND Schedule_Date BETWEEN ? AND ? AND Diary.Status IN )" +
                          kDoneJobs + R"(
        ORDER BY Display_Name, Client_ID, Schedule_Date, Diary_ID, Diary_Service_ID)",
                      period.from, EndOfDay(period.to));
}

template <class Lines>
void AddSums(Document& document, const QString& label, const Lines& lines)
{
    AddTotalRow(document, {label, FormatCurrency(SumOf(lines, "Price")), FormatCurrency(SumOf(lines, "GST"))})
        .Align(CellAlign::Right, kStatusColumn);
}

void AddDetails(Document& document, const Records& lines)
{
    for (const Record& line : lines)
        document.AddRow({"", FormatDate(line["Schedule_Date"].Date()), line["Service"].Text(), "Job DONE",
                         AmountText(line["Price"]), AmountText(line["GST"])});
}

} // namespace

void PrintWorkDoneForClients(Report& report, DateRange period, bool summaryOnly)
{
    Document& document = StartDocument(report, "Work Done For Clients.doc", "Work Done For Clients");
    StoreHeadings(document, "Work done for clients from " + PeriodText(period));
    document.StartTable({LeftColumn(1.5_in), LeftColumn(1_in), LeftColumn(1.5_in), LeftColumn(1.25_in),
                         RightColumn(1.25_in), RightColumn(0.75_in)});
    document.AddRow({"Client", "Schedule date", "Job Description", "Status", "Price", TaxIncludedTitle()})
        .AsTitles();

    const RecordSet lines = DoneServiceLines(period);
    const std::vector<Records> clients = GroupBy(lines, "Client_ID");
    for (const Records& client : clients) {
        AddGroupHeading(document,
                        client.front()["Display_Name"].Text() + "   => " + AddressLine(client.front()));
        if (!summaryOnly)
            AddDetails(document, client);
        if (&client == &clients.back() || !SumOf(client, "Price").IsZero())
            AddSums(document, "Sub-Total", client);
    }
    if (clients.empty())
        AddSums(document, "Sub-Total", lines);
    AddSums(document, "Grand Total", lines);
    document.EndTable();
    StoreBreak(document);
}

} // namespace duzo::reports
