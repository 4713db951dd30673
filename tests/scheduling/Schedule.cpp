#include "Schedule.h"

#include "core/Holidays.h"

namespace duzo::scheduling {

ClientServiceID Book(ClientID client, ServiceID service, const QString& nextVisit, int frequency,
                     const ColumnValues& more)
{
    ColumnValues fields{{"Client_ID", client},
                        {"Service_ID", service},
                        {"Employee_ID", gDefaultEmployeeID},
                        {"Status", JobType::Regular},
                        {"Price", 55_dollars},
                        {"Frequency", frequency},
                        {"Next_Visit", QDate::fromString(nextVisit, Qt::ISODate)}};
    fields.insert(fields.end(), more.begin(), more.end());
    return Insert<ClientServiceID>("Client_Services", fields);
}

void AddHoliday(const QString& day)
{
    InsertRow("Holiday", {{"Hol_Date", Day(day).toString("dd/MM")}, {"Hol_Year", Day(day).year()}});
    LoadHolidaysIntoArray();
}

QStringList DiaryOf(ClientID client)
{
    const auto rows =
        ExecuteSQL("SELECT SUBSTR(Schedule_Date, 6, 6) || Status || IFNULL(' ' || Description, '') "
                   "FROM Diary WHERE Client_ID = ? ORDER BY Schedule_Date, Diary_ID",
                   client)
            .List<QString>();
    return {rows.begin(), rows.end()};
}

QDate NextVisitOf(ClientServiceID service)
{
    return Stored("SELECT Next_Visit FROM Client_Services WHERE Client_Service_ID = ?", service).Date();
}

testing::AssertionResult LinesAreWhole()
{
    if (CountRows("Diary_Services WHERE Diary_ID NOT IN (SELECT Diary_ID FROM Diary)") > 0)
        return testing::AssertionFailure() << "a line is left without its row";
    if (CountRows("Diary d WHERE (Total_Price, Total_GST) <> "
                  "(SELECT SUM(Price), SUM(GST) FROM Diary_Services WHERE Diary_ID = d.Diary_ID)") > 0)
        return testing::AssertionFailure() << "a row's totals are not the sums of its lines";
    return testing::AssertionSuccess();
}

} // namespace duzo::scheduling
