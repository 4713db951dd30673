#include "Tour.h"

#include "Journal.h"
#include "app/Menus.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <atomic>
#include <iostream>
#include <mutex>
#include <thread>

namespace duzo::restless {
namespace {

constexpr int kStepsShown = 15;

struct Outcome {
    unsigned seed;
    bool clean;
    QStringList journal;
};

Outcome RunRound(unsigned seed, int steps)
{
    // Made here, so that it goes even when the round crashes.
    const QTemporaryDir scratch;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* temporary : {"TMPDIR", "TMP", "TEMP"})
        environment.insert(temporary, QDir::toNativeSeparators(scratch.path()));
    // The watchdog aborts, and the sanitizers then tell where the program was.
    environment.insert("ASAN_OPTIONS", "handle_abort=1:" + environment.value("ASAN_OPTIONS"));
    environment.insert("UBSAN_OPTIONS", "print_stacktrace=1");

    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QCoreApplication::applicationFilePath(),
                  {"--here", "--seed", QString::number(seed), "--steps", QString::number(steps)});
    const bool ended = process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit;
    // Windows ends the lines of a program's output with CR LF.
    static const QRegularExpression lineBreak(R"(\r?\n)");
    QStringList journal = QString::fromUtf8(process.readAll()).split(lineBreak, Qt::SkipEmptyParts);
    if (!ended)
        journal << "FAULT: " + process.errorString();
    return {seed, ended && process.exitCode() == 0, journal};
}

QStringList LastSteps(const QStringList& journal)
{
    qsizetype first = journal.size();
    for (int steps = 0; first > 0 && steps < kStepsShown;)
        steps += journal[--first].startsWith(kStepMark) ? 1 : 0;
    return journal.mid(first);
}

QStringList NamesOfCommands(const std::vector<MenuItem>& items)
{
    QStringList names;
    for (const MenuItem& item : items)
        names += item.command ? QStringList{item.name} : NamesOfCommands(item.items);
    return names;
}

void Print(const QString& text)
{
    std::cout << qUtf8Printable(text) << std::endl;
}

void PrintReach(const QString& kind, const QStringList& all, const QSet<QString>& reached)
{
    QStringList missed = all;
    missed.removeIf([&](const QString& name) { return reached.contains(name); });
    Print(QString("%1: %2 of %3 reached").arg(kind).arg(all.size() - missed.size()).arg(all.size()) +
          (missed.isEmpty() ? "" : "; not " + missed.join(", ")));
}

class Tally {
public:
    void Add(const Outcome& outcome, bool verbose)
    {
        const std::scoped_lock lock(mMutex);
        const int before = mSteps;
        for (const QString& line : outcome.journal)
            Count(line);
        if (verbose || !outcome.clean)
            Print((verbose ? outcome.journal : LastSteps(outcome.journal)).join(u'\n'));
        if (outcome.clean)
            return;
        ++mFailedRounds;
        Print(QString(
                  "FAILED. To replay it: scripts/restless --verbose --seed %1 --steps %2 --round-steps %2\n")
                  .arg(outcome.seed)
                  .arg(std::max(1, mSteps - before)));
    }

    void PrintSummary(qint64 seconds) const
    {
        PrintReach("Windows", QString(WINDOW_NAMES).split(u' '), mWindows);
        PrintReach("Menu items", NamesOfCommands(Menus()), mCommands);
        for (const QString& why : mUnconfined)
            Print("Not confined by the system, since " + why +
                  ": only the rounds' own care kept them to their folder and from starting programs.");
        Print(QString("%1 steps in %2 s; failed rounds: %3").arg(mSteps).arg(seconds).arg(mFailedRounds));
    }

    bool IsClean() const { return mFailedRounds == 0; }

private:
    void Count(const QString& line)
    {
        if (line.startsWith(kStepMark))
            ++mSteps;
        else if (line.startsWith(kWindowMark))
            mWindows << line.section(u' ', -1);
        else if (line.startsWith(kCommandMark))
            mCommands << line.section(u' ', -1);
        else if (line.startsWith(kUnconfinedMark))
            mUnconfined << line.mid(QString(kUnconfinedMark).size());
    }

    std::mutex mMutex;
    QSet<QString> mWindows;
    QSet<QString> mCommands;
    QSet<QString> mUnconfined;
    int mSteps = 0;
    int mFailedRounds = 0;
};

} // namespace

bool MakeTour(const Plan& plan)
{
    QElapsedTimer time;
    time.start();
    Tally tally;
    std::atomic<int> nextRound = 0;
    const auto playRounds = [&] {
        for (int round = nextRound++; round * plan.roundSteps < plan.steps; round = nextRound++) {
            const int steps = std::min(plan.roundSteps, plan.steps - round * plan.roundSteps);
            tally.Add(RunRound(plan.firstSeed + round, steps), plan.verbose);
        }
    };

    std::vector<std::thread> players(plan.jobs);
    for (std::thread& player : players)
        player = std::thread(playRounds);
    for (std::thread& player : players)
        player.join();
    tally.PrintSummary(time.elapsed() / 1000);
    return tally.IsClean();
}

} // namespace duzo::restless
