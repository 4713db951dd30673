#include "diary/modJobs.h"

#include "billing/modPaymentJobs.h"
#include "core/Balances.h"
#include "core/Connection.h"
#include "core/Tax.h"
#include "scheduling/DiaryEntries.h"

namespace duzo::diary {
namespace {

DiaryID InsertJob(ClientID client)
{
    return ExecuteSQL("INSERT INTO Diary (Client_ID) VALUES (?)", client).InsertedKey<DiaryID>();
}

void UpdateTotalPriceAndGST(DiaryID job)
{
    SetJobPrice(job, TotalOf(LinesOf(job)));
}

} // namespace

std::optional<Job> FindJob(DiaryID job)
{
    const auto row =
        ExecuteSQL("SELECT Diary.*, Invoices.Invoice_ID IS NOT NULL AS Is_Invoiced, Invoice_Number "
                   "FROM Diary LEFT JOIN Invoices USING (Invoice_ID) WHERE Diary_ID = ?",
                   job)
            .First();
    if (!row)
        return std::nullopt;
    const Record& found = *row;
    return Job{.id = job,
               .client = found["Client_ID"].As<ClientID>(),
               .employee = found["Employee_ID"].As<EmployeeID>(),
               .day = found["Schedule_Date"].Date(),
               .status = found["Status"].Text(),
               .description = found["Description"].Text(),
               .notes = found["Notes"].Text(),
               .payment = found["Payment_ID"].As<PaymentID>(),
               .invoiceNumber = found["Is_Invoiced"].Flag() ? std::optional(found["Invoice_Number"].Text())
                                                            : std::nullopt};
}

DiaryID SaveJob(const Job& job)
{
    Transaction transaction;
    const DiaryID id = job.id ? job.id : InsertJob(job.client);
    const ClientID formerClient = scheduling::ClientOf(id);
    RequireChange(ExecuteSQL("UPDATE Diary SET Client_ID = ?2, Employee_ID = ?3, "
                             "Schedule_Date = IIF(DATE(Schedule_Date) = DATE(?4), Schedule_Date, ?4), "
                             "Status = ?5, Description = ?6, Notes = ?7 WHERE Diary_ID = ?1",
                             id, job.client, job.employee, job.day, job.status, job.description, job.notes));
    RecomputeAmountOwing(job.client);
    if (formerClient != job.client)
        RecomputeAmountOwing(formerClient);
    transaction.Commit();
    return id;
}

std::vector<JobLine> LinesOf(DiaryID job)
{
    return ExecuteSQL("SELECT Diary_Service_ID, Service_ID, Service_Code, Price, GL_Account_Name "
                      "FROM Diary_Services LEFT JOIN Services USING (Service_ID) "
                      "LEFT JOIN General_Ledger_Accounts ON GL_Account_ID = Default_GL_Account_ID "
                      "WHERE Diary_ID = ? ORDER BY Service, Diary_Service_ID",
                      NullIfNone(job))
        .Map([](const Record& row) {
            return JobLine{.id = row["Diary_Service_ID"].As<DiaryServiceID>(),
                           .service = row["Service_ID"].As<ServiceID>(),
                           .code = row["Service_Code"].Text(),
                           .price = row["Price"].Amount(),
                           .account = row["GL_Account_Name"].Text()};
        });
}

Money TotalOf(const std::vector<JobLine>& lines)
{
    return Sum(lines, [](const JobLine& line) { return line.price.RoundedHalfAwayFromZero(); });
}

void AddJobLine(DiaryID job, ServiceID service, Money price)
{
    Transaction transaction;
    ExecuteSQL("INSERT INTO Diary_Services (Diary_ID, Service_ID, Price, GST) VALUES (?, ?, ?, ?)", job,
               service, price, GSTComponent(price));
    UpdateTotalPriceAndGST(job);
    transaction.Commit();
}

void ChangeJobLine(DiaryID job, DiaryServiceID line, ServiceID service, Money price)
{
    Transaction transaction;
    RequireChange(
        ExecuteSQL("UPDATE Diary_Services SET Service_ID = ?, Price = ?, GST = ? WHERE Diary_Service_ID = ?",
                   service, price, GSTComponent(price), line));
    UpdateTotalPriceAndGST(job);
    transaction.Commit();
}

void RemoveJobLine(DiaryID job, DiaryServiceID line)
{
    Transaction transaction;
    ExecuteSQL("DELETE FROM Diary_Services WHERE Diary_Service_ID = ?", line);
    UpdateTotalPriceAndGST(job);
    transaction.Commit();
}

void ChangeJobStatus(DiaryID job, const QString& status)
{
    Transaction transaction;
    RequireChange(ExecuteSQL("UPDATE Diary SET Status = ? WHERE Diary_ID = ?", status, job));
    RecomputeAmountOwing(scheduling::ClientOf(job));
    transaction.Commit();
}

void TakeJobOffPayment(DiaryID job)
{
    Transaction transaction;
    billing::SetPaymentOfJob(job, {});
    RecomputeAmountOwing(scheduling::ClientOf(job));
    transaction.Commit();
}

void AssignJob(DiaryID job, EmployeeID employee)
{
    RequireChange(ExecuteSQL("UPDATE Diary SET Employee_ID = ? WHERE Diary_ID = ?", employee, job));
}

void SetJobPrice(DiaryID job, Money price)
{
    Transaction transaction;
    RequireChange(ExecuteSQL("UPDATE Diary SET Total_Price = ?, Total_GST = ? WHERE Diary_ID = ?", price,
                             GSTComponent(price), job));
    RecomputeAmountOwing(scheduling::ClientOf(job));
    transaction.Commit();
}

} // namespace duzo::diary
