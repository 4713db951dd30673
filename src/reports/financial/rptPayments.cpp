#include "reports/financial/rptPayments.h"

#include "core/Connection.h"
#include "reports/financial/modTaxedRows.h"

namespace duzo::reports {
namespace {

const std::string kDescribed = "SELECT Payment_Date, Payments.Client_ID, Display_Name, Payment_Method, ";
const std::string kChosen = " WHERE Payments.Client_ID IN (SELECT Client_ID FROM lstClientsToPrint) "
                            "AND Payment_Date BETWEEN ? AND ? ";

std::string PaymentsBy(const std::string& sortColumns)
{
    return kDescribed + "Amount, " + TaxUnlessExempt("GST_Included") +
           " AS Tax FROM Payments JOIN Clients USING (Client_ID)" + kChosen + "ORDER BY " + sortColumns +
           ", Payment_ID";
}

/// One row for each payment and account. A job without service lines counts with its own price.
std::string PaidJobsByAccount()
{
    return kDescribed +
           "GL_Account_Name, SUM(IIF(Diary_Service_ID IS NULL, Total_Price, Price)) AS Amount, SUM(" +
           TaxUnlessExempt("IIF(Diary_Service_ID IS NULL, Total_GST, GST)") + R"() AS Tax
        FROM Payments JOIN Clients USING (Client_ID) JOIN Diary USING (Payment_ID)
             LEFT JOIN Diary_Services ON Diary_Services.Diary_ID = Diary.Diary_ID
             LEFT JOIN Services USING (Service_ID)
             LEFT JOIN General_Ledger_Accounts ON GL_Account_ID = Default_GL_Account_ID)" +
           kChosen + R"(
        GROUP BY GL_Account_Name, Payment_ID
        ORDER BY GL_Account_Name NULLS LAST, Display_Name, Payment_Date, Payment_ID)";
}

QString ClientOf(const Record& payment)
{
    return payment["Display_Name"].Text();
}

QString DayOf(const Record& payment)
{
    return FormatDate(payment["Payment_Date"].Date());
}

/// Where the three orders differ.
struct Grouping {
    QString orderLine;
    std::string query;
    QString (*keyOf)(const Record&);
    QString (*headingOf)(const Record&);
};

Grouping GroupingFor(PaymentOrder order)
{
    if (order == PaymentOrder::Client)
        return {"Order By Client", PaymentsBy("Display_Name, Client_ID, Payment_Date"),
                [](const Record& payment) { return payment["Client_ID"].Text(); }, ClientOf};
    if (order == PaymentOrder::Date)
        return {"Order By Payment date", PaymentsBy("date(Payment_Date), Display_Name"), DayOf, DayOf};
    return {"Order By Account (amounts of the jobs paid for)", PaidJobsByAccount(),
            [](const Record& payment) { return AccountOf(payment).toUpper(); }, AccountOf};
}

void AddDetails(Document& document, const Records& payments)
{
    for (const Record& payment : payments)
        document.AddRow({DayOf(payment), ClientOf(payment), payment["Payment_Method"].Text(),
                         AmountText(payment["Amount"]), AmountText(payment["Tax"])});
}

} // namespace

void PrintPayments(Report& report, DateRange period, PaymentOrder order, bool summaryOnly)
{
    const Grouping grouping = GroupingFor(order);
    Document& document = StartDocument(report, "Payments.doc", "Payments received");
    StoreHeadings(document, "Payments received from " + PeriodText(period) + '\n' + grouping.orderLine);
    document.StartTable({LeftColumn(1_in), LeftColumn(2.75_in), LeftColumn(1.25_in), RightColumn(1.25_in),
                         RightColumn(1_in)});
    document.SetHeaderRow({"Date", "Client", "Method", "Amount", TaxIncludedTitle()}).AsTitles();

    const RecordSet payments = ExecuteSQL(grouping.query, period.from, EndOfDay(period.to));
    for (const Records& group : GroupBy(payments, grouping.keyOf)) {
        AddGroupHeading(document, grouping.headingOf(group.front()));
        if (!summaryOnly)
            AddDetails(document, group);
        AddAmountAndTax(document, "Sub-Total", group);
    }
    AddAmountAndTax(document, "Grand Total", payments);
    document.EndTable();
    StoreBreak(document);
}

} // namespace duzo::reports
