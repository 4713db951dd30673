#include "EverydayCommands.h"
#include "StatementWork.h"

#include "core/Balances.h"

#include <iostream>

namespace duzo::bench {
namespace {

/// These work out afresh the balance of each client that they show, and a balance is the sum of a whole
/// history. They may do that, from indexes made for it, and no other scan.
const QStringList kShowingBalances{"debtors: Financial Debtors/Creditors", "debtors: report" + kInBulk,
                                   "diary: work sheet" + kInBulk, "diary of a month: work sheets" + kInBulk};
const QString kControl = "a scan on purpose";

struct Findings {
    std::int64_t invoices; ///< the smallest of the tables that grow with the jobs
    StatementWork ofABalance;
    std::map<QString, StatementWork> ofCommands;
};

class EverydayBench : public FirstRunTest {
protected:
    /// Each round starts on the same day, with a fresh book.
    void OpenBookAfresh(int years)
    {
        SetClock(mFirstDay);
        OpenLargeBook(years);
    }

    Findings CountWork(int years)
    {
        const ConnectionWatch watch;
        OpenBookAfresh(years);
        Findings found{.invoices = CountRows("Invoices"),
                       .ofABalance = watch.WorkDuring([] { RecomputeAmountOwing(ClientID(1)); })};
        const auto count = [&](const QString& name, const Work& command) {
            EXPECT_TRUE(found.ofCommands.emplace(name, watch.WorkDuring(command)).second) << name << " twice";
        };
        count(kControl, [] { ExecuteSQL("SELECT 1 FROM Invoices WHERE Total_Amount IS NULL"); });
        RunEverydayCommands(*this, count);
        return found;
    }

private:
    DateTime mFirstDay = Now();
};

// A month's report takes as many steps as a scan does. What gives a scan away is that its steps grow with the
// years, whether in one run of a statement or in a run for each client.
TEST_F(EverydayBench, NoCommandScansTheHistory)
{
    Findings young = CountWork(1);
    const Findings old = CountWork(10);

    // No scan takes fewer than two steps for a row: to look at it, and to go on.
    const std::int64_t leastScan = 2 * (old.invoices - young.invoices);
    std::set<QString> offenders;
    for (const auto& [name, work] : old.ofCommands) {
        for (const auto& [sql, steps] : work) {
            const std::int64_t before = young.ofCommands[name][sql];
            const bool scans = steps - before >= leastScan && steps >= 2 * before;
            if (!scans || (kShowingBalances.contains(name) && old.ofABalance.contains(sql)))
                continue;
            offenders.insert(name);
            if (name != kControl)
                std::cerr << qPrintable(name) << ": " << before << " steps with one year, " << steps
                          << " with ten, in\n    " << sql << '\n';
        }
    }
    EXPECT_TRUE(offenders.erase(kControl)) << "A scan goes unnoticed";
    ReportFigure(QString("everyday: scans of the history in %1 commands, balances apart")
                     .arg(old.ofCommands.size() - 1),
                 static_cast<double>(offenders.size()), 0, "found");
}

TEST_F(EverydayBench, TheSlowestCommands)
{
    constexpr int kRounds = 3;
    std::map<QString, std::vector<Duration>> times;
    for (int round = 0; round < kRounds; ++round) {
        OpenBookAfresh(10);
        RunEverydayCommands(
            *this, [&](const QString& name, const Work& command) { times[name].push_back(TimeOf(command)); });
    }

    std::pair<Duration, QString> plain, inBulk;
    for (const auto& [name, runs] : times) {
        auto& slowest = name.endsWith(kInBulk) ? inBulk : plain;
        slowest = std::max(slowest, {MiddleOf(runs), name});
    }
    const Duration empty = EmptyWindowTime();
    ReportRatio("everyday: the slowest, " + plain.second, plain.first, empty, 10);
    ReportRatio("everyday: the slowest, " + inBulk.second, inBulk.first, empty, 40);
}

} // namespace
} // namespace duzo::bench
