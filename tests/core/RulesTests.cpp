#include "core/Holidays.h"
#include "core/InvoiceNumbers.h"
#include "core/Names.h"
#include "support/book/Book.h"

namespace duzo {
namespace {

using CoreRules = BookTest;

QDate DebtorSince(ClientID client)
{
    return Stored("SELECT Debtor_Since FROM Clients WHERE Client_ID = ?", client).Date();
}

TEST_F(CoreRules, APayerOwesItsWholeGroupsDoneJobsLessItsPayments)
{
    const auto payer = AddClient("Agent", {{"Billing_Client_ID", std::nullopt}});
    const auto site = AddSite("Flat 1", payer, {{"Account_Balance", -99_dollars}});
    for (const char* status : {"J", "JC", "VD", "Q", "jd", "JI", "JP", "JU"})
        AddJob(site, "2025-03-04", 10_dollars, {{"Status", status}});
    AddPayment(site, 15_dollars, {AddDoneJob(payer, "2025-01-01", 20.05_dollars)});
    AddDoneJob(AddClient("Stranger"), "2024-01-01", 1000_dollars);

    EXPECT_EQ(AmountOwing(payer), 45.05_dollars);
    EXPECT_EQ(AmountOwing(site), 0_dollars);
    EXPECT_EQ(DebtorSince(payer), Day("2025-03-04"));

    AddPayment(payer, 45.05_dollars);
    EXPECT_EQ(DebtorSince(payer), QDate());

    ExecuteSQL("UPDATE Clients SET Account_Balance = 1 WHERE Is_Billed_To");
    RecomputeAmountOwing(ClientID(999));
    EXPECT_FALSE(BalancesAreRight());
    RecomputeBilledClients();
    EXPECT_TRUE(BalancesAreRight());
}

TEST_F(CoreRules, InAChainOfPayersEveryJobIsOwedExactlyOnce)
{
    const auto owner = AddClient("Owner");
    const auto agent = AddSite("Agent", owner);
    AddDoneJob(AddSite("Flat 1", agent), "2025-03-04", 10_dollars);
    AddDoneJob(agent, "2025-03-05", 200_dollars);

    EXPECT_EQ(AmountOwing(agent), 10_dollars);
    EXPECT_EQ(AmountOwing(owner), 200_dollars);

    ExecuteSQL("UPDATE Clients SET Account_Balance = 0");
    RecomputeBilledClients();
    EXPECT_TRUE(BalancesAreRight());
}

TEST_F(CoreRules, InvoiceNumbersCountOnFromNull)
{
    ExecuteSQL("UPDATE infSystem SET Invoice_Number = NULL");
    EXPECT_EQ(GetNextInvoiceNumber(), "1");
    EXPECT_EQ(GetNextInvoiceNumber(), "2");
}

TEST_F(CoreRules, AHolidayOfAnotherYearDoesNotHideARealOne)
{
    for (const int year : {2026, 2025})
        InsertRow("Holiday", {{"Hol_Date", "26/12"}, {"Hol_Year", year}});
    LoadHolidaysIntoArray();

    EXPECT_EQ(NextNonHolidayDate(Day("2025-12-25")), Day("2025-12-27"));
    EXPECT_EQ(NextNonHolidayDate(Day("2027-12-25")), Day("2027-12-26"));
    EXPECT_EQ(NextNonHolidayDate(QDate()), QDate());

    for (QDate day = Day("2024-01-01"); day.year() == 2024; day = day.addDays(1))
        gHolidays.push_back({day.toString("dd/MM"), 0, true});
    EXPECT_THROW(NextNonHolidayDate(Today()), Failure);
}

TEST_F(CoreRules, AddressesAreSplitAtTheirDigits)
{
    EXPECT_EQ(SplitAddress("Unit 2/14a High St"), (StreetAddress{"Unit 2/14a", "High St"}));
    EXPECT_EQ(SplitAddress("High St"), (StreetAddress{"", "High St"}));
    EXPECT_EQ(SplitAddress("PO Box 12"), (StreetAddress{"PO Box 12", ""}));
    EXPECT_EQ(SplitLocality("Box Hill 3128"), (Locality{"Box Hill", "3128"}));
    EXPECT_EQ(SplitLocality("Kew"), (Locality{"Kew", ""}));
}

} // namespace
} // namespace duzo
