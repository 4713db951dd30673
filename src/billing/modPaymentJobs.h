#pragma once

#include "core/Keys.h"
#include "platform/values/Dates.h"
#include "platform/values/Money.h"

#include <QStringList>

// The jobs that a payment covers.

namespace duzo::billing {

/// One service line of a job paid for. A job without lines gives one, with no service and no price.
struct PaidLine {
    DiaryID job;
    QString service;
    QDate day;
    Money price;
    QString account; ///< the service's default ledger account
    QString invoiceNumber;
};

/// By job, then by service.
std::vector<PaidLine> LinesPaidBy(PaymentID payment);
Money TotalOf(const std::vector<PaidLine>& lines);

/// The default ledger accounts of the services paid for, each once.
QStringList RevenueAccountNames(const std::vector<PaidLine>& lines);

struct PayableJob {
    DiaryID id;
    QString invoiceNumber;
    QString client;
    QString description;
    std::optional<Money> price;
    QDate day;
    QString status;
    PaymentID payment; ///< none too when the job names a payment that has gone
};

/// Every job, but the cancelled ones, of the clients billed to the payment's payer: the payment's own first,
/// and the latest first.
std::vector<PayableJob> JobsPayableBy(PaymentID payment);

/// Changes the link alone: no status, no invoice and no balance. With no payment, the job is unpaid again.
void SetPaymentOfJob(DiaryID job, PaymentID payment);

/// Whether a client billed to the payment's payer has a done job that no payment covers.
bool PayerHasUnpaidJobs(PaymentID payment);

} // namespace duzo::billing
