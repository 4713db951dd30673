#pragma once

#include "core/Keys.h"
#include "platform/values/Dates.h"
#include "platform/values/Money.h"

#include <optional>
#include <vector>

// A client's jobs, invoices and payments.

namespace duzo::clients {

/// Whose diary entries are listed: the client's own, or those of all the clients that it pays for.
enum class JobsOf { Client, BillingGroup };

/// A job, a visit or a quote appointment.
struct ClientJob {
    DiaryID id;
    QString site; ///< the name of the client that it is for
    DateTime date;
    QString status;
    QString description;
    QString notes;
    std::optional<Money> price;
    PaymentID payment;
    QString invoiceNumber;
};

/// What is still open from today on, the earliest first.
std::vector<ClientJob> ListFutureJobs(ClientID client, JobsOf whose);
/// What lies before this moment, and every done job; the latest first.
std::vector<ClientJob> ListPastJobs(ClientID client, JobsOf whose);
/// The sum of the done jobs' prices, each in whole cents as it is listed.
Money TotalOfDoneJobs(const std::vector<ClientJob>& jobs);

/// Nothing when the entry has been deleted.
std::optional<QString> StatusOfDiaryEntry(DiaryID entry);

struct ClientInvoice {
    InvoiceID id;
    QString number;
    QString description;
    QString statementType;
    Money total;
    QDate generated;
};

/// The client's own numbered invoices, the highest number first. Of several in a row with one number, the
/// earliest stands for all.
std::vector<ClientInvoice> ListInvoices(ClientID client);

struct ClientPayment {
    PaymentID id;
    DateTime date;
    Money amount;
    std::optional<Money> tax;
    QString method;
};

/// The client's own payments, the latest first.
std::vector<ClientPayment> ListPayments(ClientID client);
/// The sum of the amounts, each in whole cents as it is listed.
Money TotalOfPayments(const std::vector<ClientPayment>& payments);

/// Credits the payments to another client. Throws RecordGone when that client has been deleted.
void TransferPayments(const std::vector<PaymentID>& payments, ClientID receiver);

} // namespace duzo::clients
