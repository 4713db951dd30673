#pragma once

#include "reports/documents/modJobLines.h"
#include "reports/documents/modStationery.h"

// What the invoices of one print run say. Both renderings draw this, and nothing else.

namespace duzo::reports {

struct InvoiceContent {
    InvoiceID id;
    QString description;
    QString number;
    QDate date;
    QString madeOutTo;
    bool showsNextJob = false;
    JobList workDone;
    std::optional<JobList> unpaidJobs; ///< for a client who asks for them
    Money total;                       ///< of both lists
    Money payable;                     ///< the total, or all that the client owes
    QString notes;
    QString termsOfTrade; ///< with the amount payable filled in
};

struct InvoiceRun {
    Prices prices;
    Letterhead letterhead;
    Notes notes;
    std::vector<InvoiceContent> invoices;
    Omissions omissions;
};

/// The invoices in lstInvoicesToPrint, each once, the oldest first.
InvoiceRun LoadInvoiceRun(Prices prices, Rendering rendering);

/// The query that reads an invoice, for the log.
QString InvoiceQueryText(InvoiceID invoice);

/// "Invoice - Ann Lee 10-05-07 am.pdf".
QString InvoiceFileName(const QString& name);

/// What follows "INVOICE TOTAL ": "(GST inc.)", or nothing.
QString TaxRemark(Prices prices);

} // namespace duzo::reports
