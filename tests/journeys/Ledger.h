#pragma once

#include <QDate>
#include <QString>

#include <algorithm>
#include <vector>

// The owner's exercise book: what was agreed, done, billed, paid and bought, in whole cents. It uses none of
// the program's code, so that what the windows show can be held against it.

namespace duzo::journeys {

using Cents = long long;

/// "1234.50", as it is typed.
inline QString Typed(Cents amount)
{
    return QString("%1.%2").arg(amount / 100).arg(amount % 100, 2, 10, QChar('0'));
}

/// "$1,234.50", as it is shown.
inline QString Shown(Cents amount)
{
    QString digits = Typed(std::abs(amount));
    for (qsizetype place = digits.size() - 6; place > 0; place -= 3)
        digits.insert(place, ',');
    return (amount < 0 ? "-$" : "$") + digits;
}

/// One eleventh, to the nearest cent; it is never a tie.
inline Cents TaxIn(Cents amount)
{
    return (2 * amount + 11) / 22;
}

/// Regular work at one address.
struct Round {
    QString client;
    QString payer;
    QString service;
    Cents price = 0;
    QDate first;
    int everyDays = 0;
};

struct Job {
    Round round;
    QDate day;
    bool done = false;
    bool paid = false;
};

/// An invoice, a payment or a purchase.
struct Entry {
    QString party;
    QDate day;
    Cents amount = 0;
    QString kind = {}; ///< a payment's method, a purchase's account
};

struct Period {
    QDate from;
    QDate to;

    bool Has(QDate day) const { return from <= day && day <= to; }
};

struct Total {
    Cents amount = 0;
    Cents tax = 0;

    void Add(Cents more)
    {
        amount += more;
        tax += TaxIn(more);
    }
};

inline Total TotalOf(const std::vector<Entry>& entries, Period period)
{
    Total total;
    for (const Entry& entry : entries) {
        if (period.Has(entry.day))
            total.Add(entry.amount);
    }
    return total;
}

struct Ledger {
    /// Pencils in the jobs up to a day. One that falls on a holiday moves on; those after it do not.
    void Agree(const Round& round, QDate until)
    {
        for (QDate due = round.first; due <= until; due = due.addDays(round.everyDays)) {
            QDate day = due;
            while (std::ranges::count(holidays, day))
                day = day.addDays(1);
            jobs.push_back({round, day});
        }
    }

    std::vector<Job*> JobsOn(QDate day)
    {
        return JobsThat([=](const Job& job) { return job.day == day; });
    }

    std::vector<Job*> UnpaidJobs(const QString& payer)
    {
        return JobsThat([&](const Job& job) { return job.round.payer == payer && job.done && !job.paid; });
    }

    Total WorkDone(const QString& payer, Period period) const
    {
        Total total;
        for (const Job& job : jobs) {
            if (job.round.payer == payer && job.done && period.Has(job.day))
                total.Add(job.round.price);
        }
        return total;
    }

    Cents Owing(const QString& payer) const
    {
        Cents owing = 0;
        for (const Job& job : jobs)
            owing += job.round.payer == payer && job.done ? job.round.price : 0;
        for (const Entry& payment : payments)
            owing -= payment.party == payer ? payment.amount : 0;
        return owing;
    }

    std::vector<QDate> holidays;
    std::vector<Job> jobs;
    std::vector<Entry> invoices; ///< numbered from 1
    std::vector<Entry> payments;
    std::vector<Entry> purchases;
    size_t paymentsBanked = 0;

private:
    std::vector<Job*> JobsThat(auto matches)
    {
        std::vector<Job*> found;
        for (Job& job : jobs) {
            if (matches(job))
                found.push_back(&job);
        }
        return found;
    }
};

} // namespace duzo::journeys
