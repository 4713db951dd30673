#include "reports/rptClientsList.h"

#include "core/Connection.h"
#include "core/Statuses.h"
#include "platform/values/Formats.h"
#include "reports/modGrouping.h"

namespace duzo::reports {

namespace {

constexpr auto kFileName = "Client List.doc";

/// One row for each client and service, in the order of `groupColumns` and then by name.
RecordSet ClientLines(ClientGroup group, const std::string& groupColumns)
{
    const std::string select = R"(
        SELECT Suburb, Post_Code, Display_Name, Clients.Status, Street_Number, Street, Phone_1, Phone_2,
               Service, Price
        FROM Clients )";
    const std::string order = " ORDER BY " + groupColumns + ", Display_Name, Client_ID, ";
    if (group == ClientGroup::PendingQuotes)
        return ExecuteSQL(select + "JOIN Quotes USING (Client_ID) JOIN Quote_Services USING (Quote_ID) " +
                          "JOIN Services USING (Service_ID)" + order + "Quote_Service_ID");

    const std::string services =
        select + "LEFT JOIN Client_Services USING (Client_ID) LEFT JOIN Services USING (Service_ID)";
    if (group == ClientGroup::All)
        return ExecuteSQL(services + order + "Client_Service_ID");
    return ExecuteSQL(
        services + " WHERE Clients.Status = ? AND Client_Services.Status = ?" + order + "Client_Service_ID",
        ClientStatus::Active, group == ClientGroup::ActiveRegular ? JobType::Regular : JobType::Casual);
}

QString IndentedName(const Record& line)
{
    return "     " + line["Display_Name"].Text();
}

QString StatusOf(const Record& line)
{
    return line["Status"].Text();
}

QString PhonesOf(const Record& line)
{
    return line["Phone_1"].Text() + '\n' + line["Phone_2"].Text();
}

/// Where the two lists differ below their column titles.
struct Grouping {
    QString (*keyOf)(const Record&);
    QStringList (*cellsOf)(const Record&);
    CellAlign totalsAlign;
    /// By status, the total of a group that another follows has only its figures in bold.
    bool plainLabelBetweenGroups;
};

template <class Lines>
TableRow& AddTotal(Document& document, const QString& label, const Lines& lines, CellAlign align)
{
    TableRow& row =
        AddTotalRow(document, {label, QString::number(lines.size()), FormatCurrency(SumOf(lines, "Price"))});
    const int priceColumn = static_cast<int>(row.cells.size()) - 1;
    return row.Align(align, {0, priceColumn - 1});
}

void FinishList(Document& document, const RecordSet& lines, const Grouping& grouping)
{
    const std::vector<Records> groups = GroupBy(lines, grouping.keyOf);
    for (const Records& group : groups) {
        AddGroupHeading(document, '\n' + grouping.keyOf(group.front()) + '\n');
        for (const Record& line : group)
            document.AddRow(grouping.cellsOf(line));
        TableRow& total = AddTotal(document, "Total", group, grouping.totalsAlign);
        if (grouping.plainLabelBetweenGroups && &group != &groups.back())
            total.cells.at(total.cells.size() - 3).bold = false;
    }
    if (lines.empty())
        AddTotal(document, "Total", lines, grouping.totalsAlign);
    AddTotal(document, "Grand Total", lines, grouping.totalsAlign);
    document.EndTable();
    StoreBreak(document);
}

QStringList CellsByStatus(const Record& line)
{
    return {IndentedName(line), StreetOf(line) + '\n' + SuburbOf(line), PhonesOf(line),
            line["Service"].Text(), AmountText(line["Price"])};
}

QStringList CellsBySuburb(const Record& line)
{
    return {IndentedName(line), StatusOf(line),         StreetOf(line),
            PhonesOf(line),     line["Service"].Text(), AmountText(line["Price"])};
}

} // namespace

void PrintClientsListByStatus(Report& report, ClientGroup group)
{
    Document& document = StartDocument(report, kFileName, "Clients list");
    StoreHeadings(document, "List Of Clients (By Status)");
    document.StartTable(
        {LeftColumn(2_in), LeftColumn(2_in), LeftColumn(1_in), LeftColumn(1.5_in), RightColumn(0.75_in)});
    document.AddRow({"Client", "Address", "Phone", "Service", "Price"}).AsTitles();
    FinishList(document, ClientLines(group, "Clients.Status"),
               {StatusOf, CellsByStatus, CellAlign::Right, true});
}

void PrintClientsListBySuburb(Report& report, ClientGroup group)
{
    Document& document = StartDocument(report, kFileName, "Clients List");
    StoreHeadings(document, "List Of Clients (By Suburb)");
    document.StartTable({LeftColumn(1.5_in), LeftColumn(1_in), LeftColumn(1.5_in), LeftColumn(1_in),
                         LeftColumn(1.5_in), RightColumn(0.75_in)});
    document.SetHeaderRow({"Client", "Status", "Address", "Phone", "Service", "Price"}).AsTitles();
    FinishList(document, ClientLines(group, "Suburb, Post_Code"),
               {SuburbOf, CellsBySuburb, CellAlign::Left, false});
}

} // namespace duzo::reports
