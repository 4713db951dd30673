#include "billing/modPayments.h"

#include "core/Balances.h"
#include "core/BillingGroups.h"
#include "core/Connection.h"
#include "core/Statuses.h"

namespace duzo::billing {
namespace {

std::optional<Payment> FirstPaymentIn(const RecordSet& rows)
{
    if (rows.empty())
        return std::nullopt;
    const Record row = rows[0];
    return Payment{.id = row["Payment_ID"].As<PaymentID>(),
                   .payer = row["Client_ID"].As<ClientID>(),
                   .amount = row["Amount"].Amount(),
                   .tax = row["GST_Included"].Amount(),
                   .taxExempt = row["Tax_Exempt"].Flag(),
                   .received = row["Payment_Date"].Moment(),
                   .method = row["Payment_Method"].Text(),
                   .chequeNumber = row["Cheque_Number"].Text(),
                   .bank = row["Bank"].Text(),
                   .branch = row["Bank_Branch"].Text(),
                   .accountName = row["Bank_Account_Name"].Text(),
                   .notes = row["Description"].Text()};
}

PaymentID WritePayment(const Payment& payment)
{
    const PaymentID id =
        payment.id ? payment.id : ExecuteSQL("INSERT INTO Payments DEFAULT VALUES").InsertedKey<PaymentID>();
    RequireChange(ExecuteSQL(
        "UPDATE Payments SET Client_ID = ?, Amount = ?, GST_Included = ?, Tax_Exempt = ?, "
        "Payment_Date = ?, Payment_Method = ?, Cheque_Number = ?, Bank = ?, "
        "Bank_Branch = ?, Bank_Account_Name = ?, Description = ? WHERE Payment_ID = ?",
        payment.payer, payment.amount, payment.tax, payment.taxExempt, payment.received, payment.method,
        payment.chequeNumber, payment.bank, payment.branch, payment.accountName, payment.notes, id));
    return id;
}

// The job may be charged from now on, and to another client than the one that pays.
void MarkJobPaid(DiaryID job, PaymentID payment)
{
    const RecordSet paid =
        ExecuteSQL("UPDATE Diary SET Payment_ID = ?, Status = ? WHERE Diary_ID = ? RETURNING Client_ID",
                   payment, DiaryStatus::JobDone, job);
    RecomputeAmountOwing(paid.Scalar().As<ClientID>());
}

void MarkInvoicesPaid(PaymentID payment)
{
    ExecuteSQL("UPDATE Invoices SET IsPaid = 1 "
               "WHERE Invoice_ID IN (SELECT Invoice_ID FROM Diary WHERE Payment_ID = ?)",
               payment);
}

} // namespace

std::optional<Payment> FindPayment(PaymentID payment)
{
    return FirstPaymentIn(ExecuteSQL("SELECT * FROM Payments WHERE Payment_ID = ?", payment));
}

ClientID PayerOf(PaymentID payment)
{
    return ExecuteSQL("SELECT Client_ID FROM Payments WHERE Payment_ID = ?", payment).Scalar().As<ClientID>();
}

std::optional<Payment> LastPaymentOf(ClientID payer)
{
    return FirstPaymentIn(ExecuteSQL("SELECT * FROM Payments WHERE Client_ID = ? AND Amount <> 0 "
                                     "ORDER BY Payment_Date DESC, Payment_ID DESC LIMIT 1",
                                     payer));
}

ListItems PayerChoices(ClientID also)
{
    return ToListItems(
        ExecuteSQL("SELECT Client_ID, Display_Name FROM Clients WHERE Client_ID = ? OR (" + kHoldsABalance +
                       " AND Status IN ('Billing address', 'Active', 'Bad debtor', 'Cancelled', "
                       "'Transferred')) ORDER BY Display_Name, Client_ID",
                   also));
}

bool IsAcceptableAmount(Money amount, const QString& method)
{
    return amount.IsPositive() || method == "ADJUSTMENT" || method == "CREDIT V";
}

PaymentID SavePayment(const Payment& payment, const PaymentEffects& effects)
{
    Transaction transaction;
    const ClientID formerPayer = PayerOf(payment.id);
    const PaymentID id = WritePayment(payment);
    if (effects.paysJob)
        MarkJobPaid(effects.paysJob, id);
    if (effects.marksInvoicesPaid)
        MarkInvoicesPaid(id);
    RecomputeAmountOwing(payment.payer);
    if (formerPayer != payment.payer)
        RecomputeAmountOwing(formerPayer);
    ExecuteSQL(
        "UPDATE General_Ledger_Entries SET GL_Entry_Description = ?, Entry_Date = ? WHERE Payment_ID = ?",
        payment.notes, payment.received, id);
    transaction.Commit();
    return id;
}

void DeletePayment(PaymentID payment)
{
    Transaction transaction;
    const ClientID payer = PayerOf(payment);
    ExecuteSQL("DELETE FROM Payments WHERE Payment_ID = ?", payment);
    ExecuteSQL("DELETE FROM General_Ledger_Entries WHERE Payment_ID = ?", payment);
    ExecuteSQL("UPDATE Diary SET Payment_ID = NULL WHERE Payment_ID = ?", payment);
    RecomputeAmountOwing(payer);
    transaction.Commit();
}

} // namespace duzo::billing
