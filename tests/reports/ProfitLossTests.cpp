#include "ReportTest.h"
#include "platform/values/Formats.h"
#include "reports/financial/rptDebtorCreditor.h"
#include "reports/financial/rptGSTReport.h"
#include "reports/financial/rptPayInSlip.h"
#include "reports/financial/rptPayments.h"
#include "reports/financial/rptProfitLoss.h"
#include "reports/financial/rptPurchases.h"
#include "samplebook/SampleBook.h"

namespace duzo::reports {
namespace {

using testing::ElementsAre;

template <class Print, class... Criteria>
QStringList Drawn(Print print, const Criteria&... criteria)
{
    Report report;
    print(report, criteria...);
    return TableRows(report.document);
}

class ProfitLoss : public ReportTest {
protected:
    static void Book(const ColumnValue& owner, GLAccountID account, Money amount, Money tax)
    {
        InsertRow("General_Ledger_Entries",
                  {owner, {"GL_Account_ID", account}, {"GL_Amount", amount}, {"GST_Included", tax}});
    }

    static PurchaseID Buy(Money amount, Money tax, bool exempt = false)
    {
        return Insert<PurchaseID>(
            "Purchases",
            {{"Purchase_Date", Today()}, {"Amount", amount}, {"GST_Included", tax}, {"Tax_Exempt", exempt}});
    }

    /// A done job of $66.00 for lawns and $44.00 for hedges.
    DiaryID AddMixedJob(const QString& day = "2025-02-03") const
    {
        const DiaryID job =
            AddDoneJob(ng, day, 66_dollars, {{"Total_Price", 110_dollars}, {"Total_GST", 10_dollars}});
        InsertRow("Diary_Services",
                  {{"Diary_ID", job}, {"Service_ID", trimming}, {"Price", 44_dollars}, {"GST", 4_dollars}});
        return job;
    }

    /// The rows of the accounts, on one line.
    QString Accounts(Prices prices) const
    {
        return Drawn(PrintProfitLoss, march, prices).filter("     ").join(' ').simplified();
    }

    const GLAccountID lawns = AddAccount("Lawns");
    const GLAccountID hedges = AddAccount("Hedges");
    const ServiceID mowing = AddService("Mowing", {{"Default_GL_Account_ID", lawns}});
    const ServiceID trimming = AddService("Trimming", {{"Default_GL_Account_ID", hedges}});
    const ClientID ng = AddClient("Ng");
};

TEST_F(ProfitLoss, APaymentIsSpreadByItsJobsAsFarAsItGoes)
{
    const struct {
        Money paid;
        Money tax;
        bool exempt;
        const char* withTax;
        const char* withoutTax;
    } cases[] = {
        {110_dollars, 10_dollars, false, "Hedges|$44.00 Lawns|$66.00", "Hedges|$40.00 Lawns|$60.00"},
        {110_dollars, 10.01_dollars, false, "Hedges|$44.00 Lawns|$66.00", "Hedges|$40.00 Lawns|$59.99"},
        {110_dollars, 10_dollars, true, "Hedges|$44.00 Lawns|$66.00", "Hedges|$44.00 Lawns|$66.00"},
        {55_dollars, 5_dollars, false, "Hedges|$22.00 Lawns|$33.00", "Hedges|$20.00 Lawns|$30.00"},
        {-11_dollars, -1_dollars, false, "Hedges|-$4.40 Lawns|-$6.60", "Hedges|-$4.00 Lawns|-$6.00"},
        {121_dollars, 11_dollars, false, "Hedges|$44.00 Lawns|$66.00 Unallocated|$11.00",
         "Hedges|$40.00 Lawns|$60.00 Unallocated|$10.00"},
    };
    const DiaryID job = AddMixedJob();
    for (const auto& [paid, tax, exempt, withTax, withoutTax] : cases) {
        ExecuteSQL("DELETE FROM Payments");
        AddPayment(ng, paid, {job}, {{"GST_Included", tax}, {"Tax_Exempt", exempt}});
        EXPECT_EQ(Accounts(Prices::IncludeTax), withTax);
        EXPECT_EQ(Accounts(Prices::ExcludeTax), withoutTax);
    }
}

TEST_F(ProfitLoss, LedgerLinesComeBeforeJobsAndWhatIsLeftIsUnallocated)
{
    Book({"Payment_ID", AddPayment(ng, 110_dollars, {AddMixedJob()})}, AddAccount("Rubbish"), 99_dollars,
         9_dollars);
    AddPayment(ng, 22_dollars, {}, {{"Payment_Date", Moment("2025-03-31 23:59:30")}});
    AddPayment(ng, 1_dollars, {}, {{"Payment_Date", Day("2025-04-01")}});
    const PurchaseID split = Buy(250_dollars, 20_dollars);
    Book({"Purchase_ID", split}, AddAccount("Fuel"), 220_dollars, 20_dollars);
    Book({"Purchase_ID", split}, AddAccount("Stamps"), 30_dollars, {});
    Book({"Purchase_ID", Buy(11_dollars, 1_dollars, true)}, GLAccountID(404), 11_dollars, 1_dollars);

    EXPECT_THAT(Body(PrintProfitLoss, march, Prices::ExcludeTax),
                ElementsAre("Revenue", "     Rubbish|$90.00", "     Unallocated|$30.00",
                            "Total Revenue|$120.00", "", "Expenses", "     Fuel|$200.00",
                            "     Stamps|$30.00", "     Unallocated|$11.00", "Total Expenses|$241.00", "",
                            "Net Loss|-$121.00"));
    gTaxName = "VAT";
    EXPECT_THAT(Body(PrintGSTReport, march),
                ElementsAre("Sales, and the VAT collected|$132.00|$12.00", "",
                            "Purchases, and the VAT paid|$261.00|$20.00", "", "Net VAT refundable|-$8.00"));
}

TEST_F(ProfitLoss, ByAccrualRevenueIsTheDoneJobsOfThePeriod)
{
    gAccountingMethod = AccountingMethod::Accrual;
    AddPayment(ng, 110_dollars, {AddMixedJob("2025-02-28")});
    AddMixedJob("2025-03-01");
    AddJob(ng, "2025-03-02", 1_dollars);
    AddJob(ng, "2025-03-02", 1_dollars, {{"Status", DiaryStatus::JobCancelled}});
    ExecuteSQL("DELETE FROM Diary_Services WHERE Diary_ID = ?", AddDoneJob(ng, "2025-03-03", 5_dollars));

    EXPECT_EQ(Accounts(Prices::IncludeTax), "Hedges|$44.00 Lawns|$66.00 Unallocated|$5.00");
    EXPECT_EQ(Rows(PrintProfitLoss, march, Prices::IncludeTax).last(), "Net Profit|$115.00");
    EXPECT_EQ(Paragraphs(report.document).value(1),
              "Profit & Loss (with GST) from 01-Mar-2025 to 31-Mar-2025\nAccounting method: Accrual");
}

TEST_F(ProfitLoss, FractionsOfACentStillAddUpOnPaper)
{
    for (const char* name : {"A", "B", "C"})
        Book({"Purchase_ID", Buy(5_dollars, 0.4545_dollars)}, AddAccount(name), 5_dollars, 0.4545_dollars);

    EXPECT_EQ(Accounts(Prices::ExcludeTax), "A|$4.55 B|$4.54 C|$4.55");
    EXPECT_EQ(Drawn(PrintProfitLoss, march, Prices::ExcludeTax).last(), "Net Loss|-$13.64");
}

class SampleBookReports : public BookTest {
protected:
    SampleBookReports()
    {
        samplebook::FillSampleBook(samplebook::kSmallBook);
        SetClientsToPrint(ExecuteSQL("SELECT Client_ID FROM Clients").List<ClientID>());
    }

    /// The first amount in the first row that holds the label.
    static Money Figure(const QStringList& rows, const QString& label)
    {
        const QString row = rows.filter(label).value(0);
        return ParseCurrency(row.mid(row.indexOf(label)).section('|', 1, 1)).value();
    }

    static void ExpectAgreement(DateRange period)
    {
        const auto sum = [&](const std::string& query) {
            return Stored(query + " BETWEEN ? AND ?", period.from, EndOfDay(period.to)).Amount();
        };
        const Money payments = sum("SELECT SUM(Amount) FROM Payments WHERE Payment_Date");
        const Money purchases = sum("SELECT SUM(Amount) FROM Purchases WHERE Purchase_Date");
        const Money jobs =
            sum("SELECT SUM(Total_Price) FROM Diary WHERE Status IN " + kDoneJobs + " AND Schedule_Date");
        const Money paymentsTax = sum("SELECT SUM(GST_Included) FROM Payments WHERE Payment_Date");
        const Money purchasesTax = sum("SELECT SUM(GST_Included) FROM Purchases WHERE Purchase_Date");
        const Money jobsTax =
            sum("SELECT SUM(Total_GST) FROM Diary WHERE Status IN " + kDoneJobs + " AND Schedule_Date");

        for (const PaymentOrder order : {PaymentOrder::Client, PaymentOrder::Date, PaymentOrder::Account})
            EXPECT_EQ(Figure(Drawn(PrintPayments, period, order, true), "Grand Total"), payments);
        for (const PurchaseOrder order :
             {PurchaseOrder::Date, PurchaseOrder::Supplier, PurchaseOrder::Account})
            EXPECT_EQ(Figure(Drawn(PrintPurchases, period, order), "Grand Total"), purchases);
        for (const bool cash : {true, false}) {
            gAccountingMethod = cash ? AccountingMethod::Cash : AccountingMethod::Accrual;
            const QStringList with = Drawn(PrintProfitLoss, period, Prices::IncludeTax);
            const QStringList without = Drawn(PrintProfitLoss, period, Prices::ExcludeTax);
            const Money netTax = Figure(Drawn(PrintGSTReport, period), "Net ");
            EXPECT_EQ(Figure(with, "Total Revenue"), cash ? payments : jobs);
            EXPECT_EQ(Figure(with, "Total Expenses"), purchases);
            EXPECT_EQ(netTax, (cash ? paymentsTax : jobsTax) - purchasesTax);
            EXPECT_EQ(netTax, Figure(with, "Net ") - Figure(without, "Net "));
            EXPECT_THAT(without.filter("Unallocated"), testing::IsEmpty());
        }
    }
};

TEST_F(SampleBookReports, AgreeWithOneAnotherAndWithTheTables)
{
    // As if the later payments had been entered by hand, which books no ledger lines.
    ExecuteSQL("DELETE FROM General_Ledger_Entries WHERE Payment_ID > 0 AND Entry_Date > ?",
               Day("2024-06-15"));

    ExpectAgreement({Day("2024-01-01"), Day("2024-12-31")});
    ExpectAgreement(MonthOf(Today()));
    ExpectAgreement({Day("2025-03-07"), Day("2025-03-07")});
    ExpectAgreement({Today(), Day("2024-01-01")});

    EXPECT_EQ(Figure(Drawn(PrintDebtorCreditor, DebtorOrder::Name, true), "Grand Total"),
              -Stored("SELECT SUM(Account_Balance) FROM Clients WHERE Account_Balance < 0").Amount());
    for (const Record& banking : ExecuteSQL("SELECT Banking_ID, Total_Banked FROM Bankings")) {
        const QStringList slip = Drawn(PrintPayInSlip, banking["Banking_ID"].As<BankingID>());
        EXPECT_EQ(Figure(slip, "Cash") + Figure(slip, "Total cheques") + Figure(slip, "Total cards"),
                  banking["Total_Banked"].Amount());
    }
}

} // namespace
} // namespace duzo::reports
