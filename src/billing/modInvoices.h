#pragma once

#include "billing/modBilledClients.h"
#include "platform/values/Dates.h"

// One invoice: reading, saving and deleting it.

namespace duzo::billing {

struct Invoice {
    InvoiceID id; ///< none until it is saved
    ClientID client;
    DateTime generated;
    QString number;
    QString type; ///< a StatementType
    QString description;
    QString madeOutTo;
    QString notes;
    bool paid = false;
    std::optional<Money> amount; ///< usually its jobs' total, but it can be typed over
    std::optional<Money> tax;
};

std::optional<Invoice> FindInvoice(InvoiceID invoice);

/// A number must begin with digits, and not with zeros alone. It need not be unique.
bool IsAcceptableInvoiceNumber(const QString& number);

/// Writes the invoice, and the options on its client. The period of an invoice that a run made is kept.
/// With a job, that job is attached and becomes "invoiced", and the totals are taken from the attached jobs.
InvoiceID SaveInvoice(const Invoice& invoice, const InvoicingOptions& options, DiaryID job = {});

/// What becomes of the jobs of a deleted invoice that have the status "invoiced". Only as done jobs are they
/// taken by the next monthly run.
enum class InvoicedJobs { StayInvoiced, BecomeDone };

/// Takes its items with it and detaches its jobs. No balance depends on an invoice.
void DeleteInvoice(InvoiceID invoice, InvoicedJobs jobs = InvoicedJobs::StayInvoiced);
void DeleteInvoices(const std::vector<InvoiceID>& invoices);

} // namespace duzo::billing
