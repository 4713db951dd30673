#include "maintenance/modSortOut.h"

#include "core/Connection.h"

namespace duzo::maintenance {
namespace {

void NameClients()
{
    ExecuteSQL("UPDATE Clients SET Display_Name = Surname || ', ' || First_Name WHERE IFNULL(Display_Name, "
               "'') = ''");
    ExecuteSQL(R"(UPDATE Clients SET First_Name = Display_Name
                  WHERE IFNULL(First_Name, '') = '' AND IFNULL(Surname, '') = '')");
}

void DeleteEmptyPayments()
{
    const std::string empty = "FROM Payments WHERE IFNULL(Amount, 0) = 0 OR IFNULL(Client_ID, 0) = 0";
    ExecuteSQL("UPDATE Diary SET Payment_ID = NULL WHERE Payment_ID IN (SELECT Payment_ID " + empty + ")");
    ExecuteSQL("DELETE " + empty);
    ExecuteSQL("UPDATE Diary SET Payment_ID = NULL WHERE Payment_ID = 0");
}

void DeleteEmptyPurchases()
{
    const std::string empty = "FROM Purchases WHERE IFNULL(Amount, 0) = 0";
    ExecuteSQL("DELETE FROM General_Ledger_Entries WHERE Purchase_ID IN (SELECT Purchase_ID " + empty + ")");
    ExecuteSQL("DELETE " + empty);
}

void DeleteStrayLedgerEntries()
{
    ExecuteSQL(R"(DELETE FROM General_Ledger_Entries AS Entry
                  WHERE GL_Amount = 0
                     OR Purchase_ID IS NULL
                        AND NOT EXISTS (SELECT 1 FROM Payments WHERE Payment_ID = Entry.Payment_ID))");
}

/// All the entries of a payment or purchase go when they do not add up to it, to the cent.
void DeleteUnbalancedEntries(const std::string& table, const std::string& key)
{
    const RecordSet suspects = ExecuteSQL("SELECT " + key + ", Amount, SUM(GL_Amount) AS Booked FROM " +
                                          table + " JOIN General_Ledger_Entries USING (" + key +
                                          ") GROUP BY " + key + " HAVING Booked <> Amount");
    for (const Record& suspect : suspects) {
        if (suspect["Amount"].Amount().RoundedHalfToEven() != suspect["Booked"].Amount().RoundedHalfToEven())
            ExecuteSQL("DELETE FROM General_Ledger_Entries WHERE " + key + " = ?", suspect[0]);
    }
}

void DeleteStrayJobs()
{
    ExecuteSQL("DELETE FROM Diary WHERE Schedule_Date IS NULL");
    ExecuteSQL(R"(DELETE FROM Diary_Services
                  WHERE NOT EXISTS (SELECT 1 FROM Diary WHERE Diary_ID = Diary_Services.Diary_ID))");
}

void SortOutInvoices()
{
    ExecuteSQL(R"(UPDATE Invoices SET Invoice_Number = IFNULL(TRIM(Invoice_Number), '0')
                  WHERE Invoice_Number IS NULL OR Invoice_Number <> TRIM(Invoice_Number))");
    ExecuteSQL(
        "DELETE FROM Invoices WHERE NOT EXISTS (SELECT 1 FROM Diary WHERE Invoice_ID = Invoices.Invoice_ID)");
}

void TotalJobsFromTheirLines()
{
    const std::string totals = R"((SELECT IFNULL(SUM(Price), 0), IFNULL(SUM(GST), 0) FROM Diary_Services
                                   WHERE Diary_ID = Diary.Diary_ID))";
    ExecuteSQL("UPDATE Diary SET (Total_Price, Total_GST) = " + totals +
               " WHERE (Total_Price, Total_GST) IS NOT " + totals);
}

} // namespace

void SortOutRecords(const std::function<void(int done, int total)>& showProgress)
{
    const std::vector<void (*)()> steps{
        NameClients,
        DeleteEmptyPayments,
        DeleteEmptyPurchases,
        DeleteStrayLedgerEntries,
        [] { DeleteUnbalancedEntries("Payments", "Payment_ID"); },
        [] { DeleteUnbalancedEntries("Purchases", "Purchase_ID"); },
        DeleteStrayJobs,
        SortOutInvoices,
        TotalJobsFromTheirLines,
    };
    Transaction transaction;
    int done = 0;
    for (const auto step : steps) {
        step();
        showProgress(++done, static_cast<int>(steps.size()));
    }
    transaction.Commit();
}

} // namespace duzo::maintenance
