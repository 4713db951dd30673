#include "maintenance/modRecords.h"

#include "core/Connection.h"

namespace duzo::maintenance {

void DeleteFinancialRecords(DateRange days)
{
    Transaction transaction;
    for (const char* statement : {
             R"(DELETE FROM Diary_Services
                WHERE Diary_ID IN (SELECT Diary_ID FROM Diary WHERE Schedule_Date BETWEEN ? AND ?))",
             "DELETE FROM Diary WHERE Schedule_Date BETWEEN ? AND ?",
             "DELETE FROM Payments WHERE Payment_Date BETWEEN ? AND ?",
             "DELETE FROM Purchases WHERE Purchase_Date BETWEEN ? AND ?",
             "DELETE FROM Invoices WHERE From_Date >= ? AND To_Date <= ?",
             "DELETE FROM Invoice_Items WHERE Item_Date BETWEEN ? AND ?",
             "DELETE FROM Bankings WHERE Banking_Date BETWEEN ? AND ?",
         })
        ExecuteSQL(statement, days.from, EndOfDay(days.to));
    transaction.Commit();
}

void ApplyNameFormat(NameFormat format)
{
    const std::string name = format == NameFormat::FirstnameSurname
                                 ? "IFNULL(First_Name, '') || ' ' || IFNULL(Surname, '')"
                                 : "COALESCE(Surname || ', ' || First_Name, Surname, First_Name)";
    Transaction transaction;
    ExecuteSQL("UPDATE Clients SET Display_Name = TRIM(" + name +
               ") WHERE TRIM(First_Name) <> '' OR TRIM(Surname) <> ''");
    SaveBillingNameFormat(format);
    transaction.Commit();
}

QString DatabaseVersionText()
{
    const Value version = GetFieldValue("infSystem.Database_Version");
    return version.IsNull() ? QString() : QString::number(version.Integer());
}

} // namespace duzo::maintenance
