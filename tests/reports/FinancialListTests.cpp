#include "ReportTest.h"
#include "reports/financial/rptDebtorCreditor.h"
#include "reports/financial/rptInvoiceList.h"
#include "reports/financial/rptPayInSlip.h"
#include "reports/financial/rptPayments.h"
#include "reports/financial/rptPurchases.h"

namespace duzo::reports {
namespace {

using testing::ElementsAre;

/// The first cell of each row, for tests of what is listed and in which order.
QString FirstCells(const QStringList& rows)
{
    QStringList cells;
    for (const QString& row : rows)
        cells << row.section('|', 0, 0);
    return cells.join(' ').simplified();
}

class FinancialLists : public ReportTest {
protected:
    const ClientID ng = AddClient("Ng", Address());
    const ClientID abel = AddClient("Abel");
};

TEST_F(FinancialLists, InvoicesAreChosenByGenerationAndSortedInThreeWays)
{
    const auto add = [](ClientID client, const char* number, const char* covers, ColumnValues more = {}) {
        more.insert(more.begin(), {{"Invoice_Number", number},
                                   {"From_Date", Day(covers)},
                                   {"Invoice_Description", "Lawn"},
                                   {"Total_Amount", 11_dollars},
                                   {"Total_GST", 1_dollars}});
        AddInvoice(client, {}, more);
    };
    add(ng, "1000", "2025-01-01", {{"Generation_Date", Moment("2025-03-31 23:59:30")}});
    add(abel, "1001", "2024-12-01", {{"Done_For", "Shop\nKew"}});
    add(ng, "999", "2025-03-01");
    add(ng, "5", "2025-03-01", {{"Statement_Type", "Statement"}});
    add(ng, "6", "2025-03-01", {{"Generation_Date", Day("2025-04-01")}});

    EXPECT_THAT(Body(PrintInvoiceList, march, InvoiceListOrder::Client),
                ElementsAre("1001|Abel\nDone for: Shop Kew|12-Mar-2025|Lawn|$11.00|$1.00",
                            "1000|Ng|31-Mar-2025|Lawn|$11.00|$1.00", "999|Ng|12-Mar-2025|Lawn|$11.00|$1.00",
                            "|Grand Total|$33.00|$3.00"));
    // Invoice numbers are texts, and sort as such.
    EXPECT_EQ(FirstCells(Body(PrintInvoiceList, march, InvoiceListOrder::InvoiceNumber)), "1000 1001 999");
    EXPECT_EQ(FirstCells(Body(PrintInvoiceList, march, InvoiceListOrder::Date)), "1001 1000 999");
}

TEST_F(FinancialLists, DebtorsAndCreditorsAreChosenByBalanceAndStatus)
{
    AddDoneJob(ng, "2025-03-02", 55_dollars);
    AddPayment(abel, 25_dollars);
    AddDoneJob(AddClient("Bad", {{"Status", "BAD DEBTOR"}}), "2025-03-11", 99_dollars);
    AddPayment(AddClient("Gone", {{"Status", ClientStatus::Cancelled}}), 5_dollars);
    AddClient("Odd", {{"Status", std::nullopt}, {"Account_Balance", -1_dollars}});
    const ClientID agent = AddSite("Agent", abel);
    AddDoneJob(AddSite("Flat", agent), "2025-02-10", 10_dollars);
    const auto titles = "Client|Address|Phone|Amount owing|# of days as debtor";

    EXPECT_THAT(Rows(PrintDebtorCreditor, DebtorOrder::Name, false),
                ElementsAre(titles, "Agent|   ||$10.00|30", "Ng|4 Elm St Kew 3101||$55.00|10",
                            "Odd|   ||$1.00|", "|Grand Total|$66.00|", titles, "Abel|   ||-$25.00|",
                            "|Grand Total|-$25.00|"));
    EXPECT_EQ(FirstCells(Body(PrintDebtorCreditor, DebtorOrder::AmountOwing, true)),
              "Bad Ng Agent Odd Client Abel");
    EXPECT_EQ(FirstCells(Body(PrintDebtorCreditor, DebtorOrder::DaysAsDebtor, true)),
              "Odd Agent Ng Bad Client Abel");
}

TEST_F(FinancialLists, APayInSlipAddsUpToItsBankingEvenAfterAPaymentHasChanged)
{
    const auto account =
        InsertRow("Bank_Accounts", {{"Bank_Account_Name", "Trade"}, {"Bank_Account_Number", "77"}});
    const auto banking = Insert<BankingID>(
        "Bankings",
        {{"Bank_Account_ID", account}, {"Cash_Banked", 90_dollars}, {"Total_Banked", 140_dollars}});
    AddPayment(ng, 100_dollars, {}, {{"Banking_ID", banking}});
    AddPayment(ng, 20_dollars, {},
               {{"Banking_ID", banking},
                {"Payment_Method", "Cheque"},
                {"Cheque_Number", "007"},
                {"Bank", "Harbour"},
                {"Bank_Branch", "Kew"},
                {"Bank_Account_Name", "A Ng"}});
    const auto card =
        AddPayment(ng, 30_dollars, {}, {{"Banking_ID", banking}, {"Payment_Method", "BankCard"}});
    AddPayment(ng, 1_dollars, {}, {{"Payment_Method", "VISA"}});

    EXPECT_THAT(Rows(PrintPayInSlip, banking),
                ElementsAre("Cash|$90.00", "", "Cheques", "Cheque number|Bank|Branch|Account name|Amount",
                            "007|Harbour|Kew|A Ng|$20.00", "Total cheques|$20.00", "", "Cards and transfers",
                            "BankCard|$30.00", "Total cards and transfers|$30.00", "",
                            "Total amount deposited|$140.00"));
    EXPECT_EQ(Paragraphs(report.document).value(1),
              "Pay-in slip for Wed 12-Mar-2025\nAccount name: Trade\nAccount number: 77");

    ExecuteSQL("UPDATE Payments SET Amount = ? WHERE Payment_ID = ?", 28_dollars, card);
    ExecuteSQL("DELETE FROM Bank_Accounts");
    EXPECT_THAT(Rows(PrintPayInSlip, banking).last(2),
                ElementsAre("Difference between the amount banked and the payments listed|$2.00",
                            "Total amount deposited|$140.00"));
}

TEST_F(FinancialLists, PurchasesAreListedWholeOrByTheirLedgerLines)
{
    const auto buy = [](std::int64_t supplier, const char* day, Money amount, bool exempt) {
        return InsertRow("Purchases", {{"Supplier_ID", supplier},
                                       {"Purchase_Date", Moment(day)},
                                       {"Amount", amount},
                                       {"GST_Included", 3_dollars},
                                       {"Tax_Exempt", exempt}});
    };
    const auto book = [](std::int64_t purchase, GLAccountID account, Money amount) {
        InsertRow("General_Ledger_Entries", {{"Purchase_ID", purchase},
                                             {"GL_Account_ID", account},
                                             {"GL_Amount", amount},
                                             {"GST_Included", 1_dollars}});
    };
    const auto depot = InsertRow("Suppliers", {{"Supplier_Name", "Depot"}});
    const auto fuel = buy(depot, "2025-03-03", 33_dollars, false);
    book(fuel, AddAccount("Fuel"), 11_dollars);
    book(fuel, GLAccountID(404), 12_dollars);
    book(buy(404, "2025-03-31 23:59:30", 10_dollars, true), AddAccount("Fees"), 10_dollars);
    buy(depot, "2025-04-01", 1_dollars, false);

    const auto whole = "03-Mar-2025|Depot|||$33.00|$3.00";
    const auto exempt = "31-Mar-2025||||$10.00|$0.00";
    EXPECT_THAT(Body(PrintPurchases, march, PurchaseOrder::Date),
                ElementsAre(whole, exempt, "|Grand Total|$43.00|$3.00"));
    EXPECT_THAT(Body(PrintPurchases, march, PurchaseOrder::Supplier),
                ElementsAre("No supplier", exempt, "|Sub-Total|$10.00|$0.00", "Depot", whole,
                            "|Sub-Total|$33.00|$3.00", "|Grand Total|$43.00|$3.00"));
    EXPECT_THAT(Body(PrintPurchases, march, PurchaseOrder::Account),
                ElementsAre("Fees", exempt, "|Sub-Total|$10.00|$0.00", "Fuel",
                            "03-Mar-2025|Depot|||$11.00|$1.00", "|Sub-Total|$11.00|$1.00", "Unallocated",
                            "03-Mar-2025|Depot|||$12.00|$1.00", "|Sub-Total|$12.00|$1.00",
                            "|Grand Total|$33.00|$2.00"));
}

TEST_F(FinancialLists, PaymentsOfTheChosenClientsAreGroupedInThreeWays)
{
    AddService("Mowing", {{"Default_GL_Account_ID", AddAccount("Lawns")}});
    const ClientID namesake = AddClient("Ng");
    const DiaryID bare = AddDoneJob(namesake, "2025-03-01", 5_dollars);
    ExecuteSQL("DELETE FROM Diary_Services");
    AddPayment(ng, 44_dollars,
               {AddDoneJob(ng, "2025-02-03", 33_dollars), AddDoneJob(ng, "2025-02-17", 22_dollars)},
               {{"Payment_Date", Moment("2025-03-12 09:00:00")}});
    AddPayment(ng, 11_dollars, {}, {{"Payment_Date", Day("2025-03-01")}});
    AddPayment(namesake, 5_dollars, {bare}, {{"Tax_Exempt", true}});
    AddPayment(abel, 1_dollars);
    SetClientsToPrint({ng, namesake});

    EXPECT_THAT(Body(PrintPayments, march, PaymentOrder::Client, false),
                ElementsAre("Ng", "01-Mar-2025|Ng|CASH|$11.00|$1.00", "12-Mar-2025|Ng|CASH|$44.00|$4.00",
                            "|Sub-Total|$55.00|$5.00", "Ng", "12-Mar-2025|Ng|CASH|$5.00|$0.00",
                            "|Sub-Total|$5.00|$0.00", "|Grand Total|$60.00|$5.00"));
    EXPECT_THAT(Body(PrintPayments, march, PaymentOrder::Date, true),
                ElementsAre("01-Mar-2025", "|Sub-Total|$11.00|$1.00", "12-Mar-2025",
                            "|Sub-Total|$49.00|$4.00", "|Grand Total|$60.00|$5.00"));
    EXPECT_THAT(Body(PrintPayments, march, PaymentOrder::Account, false),
                ElementsAre("Lawns", "12-Mar-2025|Ng|CASH|$55.00|$5.00", "|Sub-Total|$55.00|$5.00",
                            "Unallocated", "12-Mar-2025|Ng|CASH|$5.00|$0.00", "|Sub-Total|$5.00|$0.00",
                            "|Grand Total|$60.00|$5.00"));
}

} // namespace
} // namespace duzo::reports
