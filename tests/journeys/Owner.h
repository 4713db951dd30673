#pragma once

#include "Ledger.h"
#include "support/harness/Harness.h"

namespace duzo::journeys {

/// The everyday chores of an owner. Each is done in the windows and noted in the ledger, and what the windows
/// show on the way is held against the ledger.
class Owner : public FirstRunTest {
protected:
    void StartWork(QDate day);
    void KnockOff();

    static Window OpenClient(const QString& name);
    /// Leaves the new client's window open.
    static Window AddClient(const QString& name, const QString& street);
    /// Enters the round as the client's main service, schedules it and closes the window.
    void Schedule(const Window& client, const Round& round, QDate until);

    /// Opens the diary, which must list the ledger's jobs of today and no others.
    std::vector<Job*> TodaysJobs();
    static void Cancel(const Job& job);
    static void Finish(Job& job);
    void FinishAndTakeCash(Job& job);
    void FinishAndInvoice(Job& job);

    /// The run for a month in which only this payer is billed monthly.
    void RunMonthlyInvoices(const QString& payer, Period month);
    /// The invoice list of the period, with the payer's invoices ticked.
    static Window TickInvoices(const QString& payer, Period period);
    void Receive(const QString& payer, Cents amount, const QString& method, const std::vector<Job*>& paysFor);
    void Buy(const QString& supplier, const QString& item, const QString& account, Cents cost);
    void BankTheTakings();

    void CheckDebtors(const QStringList& payers) const;
    void CheckTaxReport(Period period) const;
    /// The text of a report that asks for a period.
    static std::string ReportFor(const Window& criteria, Period period);

    Ledger ledger;
    QDate today;
};

/// Matches a report with a row of these cells, side by side.
testing::Matcher<std::string> HasRow(const QStringList& cells);

} // namespace duzo::journeys
