#pragma once

#include "core/Keys.h"
#include "platform/values/Dates.h"
#include "platform/values/Money.h"

#include <vector>

// Lists of jobs, and the two commands that work on those ticked in one.

namespace duzo::diary {

struct ListedJob {
    DiaryID id;
    ClientID payer;
    QString client; ///< the name of the one that it is done for
    DateTime scheduled;
    QString status;
    QString description;
    std::optional<Money> price;
    Money tax;
    InvoiceID invoice;
    PaymentID payment;

    Money PriceOrZero() const { return price.value_or(Money()); }
};
using ListedJobs = std::vector<ListedJob>;

enum class JobChoice {
    All,         ///< the cancelled jobs too
    Uncancelled, ///< visits and quote appointments too
    NotDone,
    Done,
    Cancelled,
};

/// Everybody's, by day, and within a day the latest entered first.
ListedJobs JobsIn(DateRange days, JobChoice choice);
/// The client's own, of any status, the latest first.
ListedJobs JobsOfClient(ClientID client, DateRange days);
/// The uncancelled jobs of all the clients that it pays for, by client and then by day.
ListedJobs JobsBilledTo(ClientID payer, DateRange days);
/// The done jobs of all the clients that it pays for, by client and then the latest first.
ListedJobs DoneJobsBilledTo(ClientID payer);

struct JobTotals {
    Money price;
    Money tax;
};

JobTotals TotalsOf(const ListedJobs& jobs);

/// Changes the link alone, also of a job on another invoice: no status, and no invoice's stored total.
void PutJobsOnInvoice(const std::vector<DiaryID>& jobs, InvoiceID invoice);

/// Gives each job an equal share of the amount, and each of its lines an equal share of that, in whole
/// cents. What the rounding leaves over goes nowhere.
void ShareAmongJobs(Money amount, const std::vector<DiaryID>& jobs);

} // namespace duzo::diary
