#include "samplebook/SampleBook.h"

#include "core/Balances.h"
#include "core/Connection.h"
#include "core/Globals.h"
#include "core/Holidays.h"
#include "core/Options.h"
#include "platform/system/Clock.h"
#include "samplebook/Diary.h"
#include "samplebook/Purchases.h"

namespace duzo::samplebook {
namespace {

constexpr int kClientsPerCrew = 100;

QDate FinancialYearStart(QDate day)
{
    return {day.month() >= 7 ? day.year() : day.year() - 1, 7, 1};
}

void AddBudgets(DateRange days)
{
    for (QDate start = FinancialYearStart(days.from); start <= days.to; start = start.addYears(1)) {
        ExecuteSQL("INSERT INTO Budget_Periods (Starting_Date, Ending_Date) VALUES (?, ?)", start,
                   start.addYears(1).addDays(-1));
    }
    ExecuteSQL(R"(INSERT INTO Budgets (Budget_Period_ID, GL_Account_ID, Actual)
                  SELECT Budget_Period_ID, GL_Account_ID, 0 FROM Budget_Periods, General_Ledger_Accounts
                  ORDER BY Budget_Period_ID, GL_Account_ID)");
    ExecuteSQL(R"(UPDATE General_Ledger_Entries AS e SET Budget_ID = b.Budget_ID
                  FROM Budgets b JOIN Budget_Periods USING (Budget_Period_ID)
                  WHERE b.GL_Account_ID = e.GL_Account_ID AND Entry_Date BETWEEN Starting_Date AND Ending_Date)");
    ExecuteSQL(R"(UPDATE Budgets SET Actual = Total
                  FROM (SELECT Budget_ID AS Booked_To, SUM(GL_Amount) AS Total
                        FROM General_Ledger_Entries GROUP BY Budget_ID)
                  WHERE Budget_ID = Booked_To)");
}

} // namespace

void FillSampleBook(BookSize size)
{
    LoadOptions();
    LoadHolidaysIntoArray();
    const DateRange history{Today().addYears(-size.years), Today()};
    const QDate horizon = Today().addDays(gDaysToAdvanceSchedule);

    Transaction transaction;
    const Business business = SetUpBusiness();
    const Clientele clientele = AddClients(size.clients, business);
    WorkThrough({history.from, horizon}, clientele, business);
    NumberEachDaysRows();
    AddPurchases(history, std::max(1, size.clients / kClientsPerCrew));
    AddBudgets(history);
    ExecuteSQL(
        "UPDATE infSystem SET Last_Schedule_Ending = ?, Financial_Year_Starting = ?, Done_Initial_Setup = 1",
        horizon, FinancialYearStart(Today()));
    RecomputeBilledClients();
    transaction.Commit();

    LoadBusinessDetails();
    LoadDefaults();
}

} // namespace duzo::samplebook
