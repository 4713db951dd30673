#include "reports/financial/rptDebtorCreditor.h"

#include "core/BillingGroups.h"
#include "core/Connection.h"
#include "platform/system/Clock.h"
#include "platform/values/Formats.h"
#include "reports/modGrouping.h"

namespace duzo::reports {
namespace {

const std::string kDebtors = "Account_Balance < 0";
const std::string kCurrentDebtors =
    kDebtors + " AND IFNULL(Status NOT IN ('Bad debtor', 'Cancelled', 'Transferred'), TRUE)";
const std::string kCreditors = "Account_Balance > 0 AND Status IN ('Active', 'Billing address')";

std::string SortColumns(DebtorOrder order)
{
    if (order == DebtorOrder::Name)
        return "Display_Name";
    return order == DebtorOrder::AmountOwing ? "Account_Balance, Display_Name" : "Debtor_Since, Display_Name";
}

RecordSet Payers(const std::string& condition, DebtorOrder order)
{
    return ExecuteSQL("SELECT Display_Name, Street_Number, Street, Suburb, Post_Code, Phone_1, Debtor_Since, "
                      "-Account_Balance AS Owing FROM Clients WHERE " +
                      kHoldsABalance + " AND " + condition + " ORDER BY " + SortColumns(order) +
                      ", Client_ID");
}

QString DaysAsDebtor(const Record& payer)
{
    const QDate since = payer["Debtor_Since"].Date();
    return since.isValid() ? QString::number(since.daysTo(Today())) : QString();
}

void AddList(Document& document, const QString& heading, const RecordSet& payers)
{
    // The heading is not to be left alone at the foot of a page.
    if (document.Position() + 1_in > document.SheetSize().height() - document.Margins().bottom())
        document.StartNewPage();
    StoreSubHeading(document, heading);
    document.StartTable({LeftColumn(1.75_in), LeftColumn(2.35_in), LeftColumn(0.95_in), RightColumn(1_in),
                         RightColumn(1.2_in)});
    document.SetHeaderRow({"Client", "Address", "Phone", "Amount owing", "# of days as debtor"}).AsTitles();
    for (const Record& payer : payers)
        document.AddRow({payer["Display_Name"].Text(), AddressLine(payer), payer["Phone_1"].Text(),
                         AmountText(payer["Owing"]), DaysAsDebtor(payer)});
    AddTotalRow(document, {"Grand Total", FormatCurrency(SumOf(payers, "Owing")), ""});
    document.EndTable();
    StoreBreak(document);
}

} // namespace

void PrintDebtorCreditor(Report& report, DebtorOrder order, bool allStatuses)
{
    Document& document = StartDocument(report, "Debtor Creditor.doc", "Debtor/Creditor List");
    StoreHeadings(document, report.title);
    AddList(document, "List of Debtors", Payers(allStatuses ? kDebtors : kCurrentDebtors, order));
    AddList(document, "List of Creditors", Payers(kCreditors, order));
}

} // namespace duzo::reports
