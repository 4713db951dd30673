#include "samplebook/SampleBook.h"
#include "scheduling/modCrunchers.h"
#include "scheduling/modSchedulingProblems.h"
#include "support/book/Book.h"

namespace duzo::samplebook {
namespace {

using SampleBook = BookTest;

TEST_F(SampleBook, ItsTablesAgreeWithOneAnother)
{
    FillSampleBook(kSmallBook);
    EXPECT_TRUE(BalancesAreRight());

    const char* const contradictions[] = {
        R"(Diary d WHERE Status LIKE 'J%' AND (Total_Price, Total_GST) IS NOT
           (SELECT SUM(Price), SUM(GST) FROM Diary_Services WHERE Diary_ID = d.Diary_ID))",
        R"(Invoices i WHERE (Total_Amount, Total_GST, IsPaid) IS NOT (SELECT SUM(Total_Price), SUM(Total_GST),
           MIN(Payment_ID IS NOT NULL) FROM Diary WHERE Invoice_ID = i.Invoice_ID))",
        "Payments p WHERE Amount IS NOT (SELECT SUM(Total_Price) FROM Diary WHERE Payment_ID = p.Payment_ID)",
        R"(Payments p WHERE (Amount, GST_Included) IS NOT (SELECT SUM(GL_Amount), SUM(GST_Included)
           FROM General_Ledger_Entries WHERE Payment_ID = p.Payment_ID))",
        R"(Purchases p WHERE (Amount, GST_Included) IS NOT (SELECT SUM(GL_Amount), SUM(GST_Included)
           FROM General_Ledger_Entries WHERE Purchase_ID = p.Purchase_ID))",
        "Bankings b WHERE Total_Banked IS NOT (SELECT SUM(Amount) FROM Payments WHERE Banking_ID = "
        "b.Banking_ID)",
        R"(Diary d JOIN Clients c USING (Client_ID) JOIN Payments p USING (Payment_ID)
           WHERE p.Client_ID <> c.Billing_Client_ID OR Payment_Date < Schedule_Date)",
        "Diary WHERE Status IN ('JD', 'JI') AND Schedule_Date >= '2025-03-13'",
        "General_Ledger_Entries WHERE Budget_ID IS NULL",
        "infSystem WHERE Invoice_Number <> (SELECT MAX(CAST(Invoice_Number AS INTEGER)) FROM Invoices)",
    };
    for (const char* rows : contradictions)
        EXPECT_EQ(CountRows(rows), 0) << rows;

    EXPECT_EQ(Stored("SELECT COUNT(DISTINCT Status) FROM Clients").Integer(), 6);
    EXPECT_EQ(
        CountRows("lstPayment_Methods WHERE Payment_Method NOT IN (SELECT Payment_Method FROM Payments)"), 0);
    EXPECT_GT(CountRows("Payments WHERE Banking_ID IS NULL AND Payment_Method = 'CASH'"), 0);
}

TEST_F(SampleBook, ItsFutureIsWhatTheSchedulerWouldWrite)
{
    FillSampleBook(kSmallBook);
    const auto future = [] {
        return ExecuteSQL(R"(SELECT printf('%d %s %s %s %d %d', Client_ID, Schedule_Date, Status, Description,
                                           Total_Price, Total_GST)
                             FROM Diary WHERE Schedule_Date > ? ORDER BY 1)",
                          Today())
            .List<QString>();
    };
    const auto generated = future();
    EXPECT_EQ(scheduling::FindSchedulingProblems().size(), 0U);
    scheduling::AdvanceScheduleGlobally(scheduling::Generation::Rebuild);
    EXPECT_THAT(future(), testing::ContainerEq(generated));
}

} // namespace
} // namespace duzo::samplebook
