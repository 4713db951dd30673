#include "billing/modPaymentJobs.h"

#include "billing/modPayments.h"
#include "core/BillingGroups.h"
#include "core/Connection.h"
#include "core/Statuses.h"
#include "platform/values/Text.h"

namespace duzo::billing {

std::vector<PaidLine> LinesPaidBy(PaymentID payment)
{
    return ExecuteSQL(
               "SELECT Diary_ID, Service, Schedule_Date, Price, GL_Account_Name, Invoice_Number FROM Diary "
               "LEFT JOIN Diary_Services USING (Diary_ID) LEFT JOIN Services USING (Service_ID) "
               "LEFT JOIN General_Ledger_Accounts ON GL_Account_ID = Default_GL_Account_ID "
               "LEFT JOIN Invoices USING (Invoice_ID) "
               "WHERE Payment_ID = ? ORDER BY Diary_ID, Service, Diary_Service_ID",
               payment)
        .Map([](const Record& row) {
            return PaidLine{.job = row["Diary_ID"].As<DiaryID>(),
                            .service = row["Service"].Text(),
                            .day = row["Schedule_Date"].Date(),
                            .price = row["Price"].Amount(),
                            .account = row["GL_Account_Name"].Text(),
                            .invoiceNumber = row["Invoice_Number"].Text()};
        });
}

Money TotalOf(const std::vector<PaidLine>& lines)
{
    return Sum(lines, &PaidLine::price);
}

QStringList RevenueAccountNames(const std::vector<PaidLine>& lines)
{
    QStringList names;
    for (const PaidLine& line : lines) {
        if (!line.account.isEmpty() && !names.contains(line.account))
            names << line.account;
    }
    return names;
}

std::vector<PayableJob> JobsPayableBy(PaymentID payment)
{
    static const std::string sql =
        "SELECT Diary_ID, Invoice_Number, Display_Name, Diary.Description, Total_Price, Schedule_Date, "
        "Diary.Status, (SELECT Payment_ID FROM Payments WHERE Payment_ID = Diary.Payment_ID) AS Paid_By "
        "FROM Diary JOIN Clients USING (Client_ID) LEFT JOIN Invoices USING (Invoice_ID) "
        "WHERE Diary.Client_ID IN " +
        kClientsBilledTo + " AND Diary.Status IN " + kUncancelledJobs +
        " ORDER BY Diary.Payment_ID IS ?2 DESC, Schedule_Date DESC, Diary_ID";
    return ExecuteSQL(sql, NullIfNone(PayerOf(payment)), payment).Map([](const Record& row) {
        return PayableJob{.id = row["Diary_ID"].As<DiaryID>(),
                          .invoiceNumber = Trim(row["Invoice_Number"].Text()),
                          .client = row["Display_Name"].Text(),
                          .description = row["Description"].Text(),
                          .price = row["Total_Price"].As<std::optional<Money>>(),
                          .day = row["Schedule_Date"].Date(),
                          .status = row["Status"].Text(),
                          .payment = row["Paid_By"].As<PaymentID>()};
    });
}

void SetPaymentOfJob(DiaryID job, PaymentID payment)
{
    RequireChange(ExecuteSQL("UPDATE Diary SET Payment_ID = ? WHERE Diary_ID = ?", NullIfNone(payment), job));
}

bool PayerHasUnpaidJobs(PaymentID payment)
{
    static const std::string sql = "SELECT 1 FROM Diary WHERE Client_ID IN " + kClientsBilledTo +
                                   " AND Status IN " + kDoneJobs + " AND Payment_ID IS NULL LIMIT 1";
    return !ExecuteSQL(sql, NullIfNone(PayerOf(payment))).empty();
}

} // namespace duzo::billing
