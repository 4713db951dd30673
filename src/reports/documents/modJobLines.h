#pragma once

#include "core/PrintChoices.h"
#include "platform/sql/RecordSet.h"

// The lists of jobs on invoices and statements, with their amounts as the client is to see them.

namespace duzo::reports {

/// The two columns in which a line ends. An amount that is not stored leaves its cell empty.
struct Charge {
    std::optional<Money> amount;
    std::optional<Money> tax;

    /// Makes a total, in which an empty cell counts as 0.
    Charge& operator+=(const Charge& other);
    static Charge Zero() { return {Money(), Money()}; }
};

/// From a stored price, which includes its tax.
Charge ChargeOf(const Value& price, const Value& tax, Prices prices);

/// The title of the tax column: "GST inc." or "GST".
QString TaxTitle(Prices prices);

/// One service of one job.
struct JobLine {
    QString invoiceNumber;
    QDate date;
    QString service;
    QDate nextJob;
    Charge charge;
};

/// The lines of one of the clients that a payer pays for.
struct SiteJobs {
    QString name;
    QString street;
    QString suburb;
    QString workCover; ///< "label : number"; empty when the client has neither
    std::vector<JobLine> lines;

    QString Address() const { return street + ' ' + suburb; }
};

struct JobList {
    std::vector<SiteJobs> sites;
    Charge total = Charge::Zero();
};

// For an invoice. Where its prices exclude tax, it shows a tax of 0.

JobList WorkDoneOn(InvoiceID invoice, Prices prices, bool withNextJob);
JobList UnpaidJobsBesides(InvoiceID invoice, ClientID payer, Prices prices);

// For a statement, which always shows the tax.

JobList UnpaidJobsDuring(DateRange period, ClientID payer, Prices prices);

} // namespace duzo::reports
