#pragma once

#include "core/Keys.h"
#include "platform/values/Dates.h"
#include "platform/values/Money.h"

// The jobs on an invoice, and the totals that follow from them.

namespace duzo::billing {

InvoiceID InvoiceOfJob(DiaryID job);

struct AttachedJob {
    DiaryID id;
    QString client;
    QString description;
    QDate day;
    Money price;
    Money tax;

    bool operator==(const AttachedJob&) const = default;
};

/// Every diary row that carries the invoice's key, by client and then by date.
std::vector<AttachedJob> JobsAttachedTo(InvoiceID invoice);

struct InvoiceTotals {
    Money amount;
    Money tax;
};

InvoiceTotals TotalsOfJobs(InvoiceID invoice);

/// Makes the invoice's stored totals those of its jobs.
void StoreInvoiceTotals(InvoiceID invoice);

// Both leave the jobs' status alone, and store the totals of every invoice that gains or loses a job.

void AttachJobsToInvoice(InvoiceID invoice, const std::vector<DiaryID>& jobs);
void RemoveJobFromInvoice(DiaryID job);

} // namespace duzo::billing
