#include "reports/financial/rptPayInSlip.h"

#include "core/Connection.h"
#include "core/Statuses.h"
#include "platform/system/Clock.h"
#include "platform/values/Formats.h"
#include "reports/modGrouping.h"

namespace duzo::reports {
namespace {

constexpr int kAmountColumn = 4;

Record StoredBanking(BankingID banking)
{
    const auto row = ExecuteSQL("SELECT Bank_Account_Name, Bank_Account_Number, Cash_Banked, Total_Banked "
                                "FROM Bankings LEFT JOIN Bank_Accounts USING (Bank_Account_ID) "
                                "WHERE Banking_ID = ?",
                                banking)
                         .First();
    if (!row)
        throw Refusal("This banking no longer exists.");
    return *row;
}

TableRow& AddAmount(Document& document, const QString& label, Money amount)
{
    return document.AddRow({label, "", "", "", FormatCurrency(amount)}).Span(0, kAmountColumn);
}

/// Adds the total of the payments as they were banked, each in whole cents, and gives it.
Money AddTotal(Document& document, const QString& label, const RecordSet& payments)
{
    const Money total = Sum(
        payments, [](const Record& payment) { return payment["Amount"].Amount().RoundedHalfAwayFromZero(); });
    AddAmount(document, label, total).Bold();
    return total;
}

/// Lists a banking's cheques, and gives their total.
Money AddCheques(Document& document, BankingID banking)
{
    const RecordSet cheques =
        ExecuteSQL("SELECT Cheque_Number, Bank, Bank_Branch, Bank_Account_Name, Amount FROM Payments "
                   "WHERE Banking_ID = ? AND Payment_Method = ? ORDER BY Payment_Date, Payment_ID",
                   banking, PaymentMethod::Cheque);
    AddGroupHeading(document, "Cheques");
    document.AddRow({"Cheque number", "Bank", "Branch", "Account name", "Amount"}).AsTitles().KeepWithNext();
    for (const Record& cheque : cheques)
        document.AddRow({cheque["Cheque_Number"].Text(), cheque["Bank"].Text(), cheque["Bank_Branch"].Text(),
                         cheque["Bank_Account_Name"].Text(), AmountText(cheque["Amount"])});
    return AddTotal(document, "Total cheques", cheques);
}

/// The same for its card payments and transfers.
Money AddCardPayments(Document& document, BankingID banking)
{
    const RecordSet payments =
        ExecuteSQL("SELECT Payment_Method, Amount FROM Payments WHERE Banking_ID = ? AND Payment_Method IN " +
                       kCardMethods + " ORDER BY Payment_Method, Payment_Date, Payment_ID",
                   banking);
    AddGroupHeading(document, "Cards and transfers");
    for (const Record& payment : payments)
        AddAmount(document, payment["Payment_Method"].Text(), payment["Amount"].Amount());
    return AddTotal(document, "Total cards and transfers", payments);
}

} // namespace

void PrintPayInSlip(Report& report, BankingID banking)
{
    const Record stored = StoredBanking(banking);
    Document& document = StartDocument(report, "PayIn Slip.doc", "Pay-in slip");
    StoreHeadings(document,
                  "Pay-in slip for " + FormatDayAndDate(Today()) +
                      "\nAccount name: " + stored["Bank_Account_Name"].Text() +
                      "\nAccount number: " + stored["Bank_Account_Number"].Text(),
                  PrintDate::Omitted);
    document.StartTable(
        {LeftColumn(1.1_in), LeftColumn(1.6_in), LeftColumn(1.45_in), LeftColumn(2_in), RightColumn(1.1_in)});

    Money listed = stored["Cash_Banked"].Amount();
    AddAmount(document, "Cash", listed).Bold();
    AddBlankRow(document);
    listed += AddCheques(document, banking);
    AddBlankRow(document);
    listed += AddCardPayments(document, banking);
    AddBlankRow(document);

    // The card amount of a banking can be typed over, and a payment can be changed after it was banked.
    const Money deposited = IfNull(stored["Total_Banked"], listed);
    if (const Money difference = (deposited - listed).RoundedHalfAwayFromZero(); !difference.IsZero())
        AddAmount(document, "Difference between the amount banked and the payments listed", difference);
    AddAmount(document, "Total amount deposited", deposited).Bold();
    document.EndTable();
    StoreBreak(document);
}

} // namespace duzo::reports
