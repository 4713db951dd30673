// restless [--steps N] [--seed N] [--round-steps N] [--jobs N] [--verbose]: see Tour.h.

#include "Confinement.h"
#include "Journal.h"
#include "Round.h"
#include "Tour.h"
#include "support/sandbox/Sandbox.h"

#include <QApplication>
#include <QCommandLineParser>

using namespace duzo;
using namespace duzo::restless;

int main(int argc, char** argv)
{
    PrepareHeadlessProcess();
    const QApplication application(argc, argv);

    const QCommandLineOption steps("steps", "How many steps in all.", "number", "10000");
    const QCommandLineOption seed("seed", "That of the first round; the others count on.", "number", "1");
    const QCommandLineOption roundSteps("round-steps", "How many steps make a round.", "number", "1000");
    const QCommandLineOption jobs("jobs", "How many rounds are played at once.", "number", "1");
    const QCommandLineOption verbose("verbose", "Prints every step.");
    const QCommandLineOption here("here", "Plays one round in this very process, as for a debugger.");
    QCommandLineParser commandLine;
    commandLine.addHelpOption();
    commandLine.addOptions({steps, seed, roundSteps, jobs, verbose, here});
    commandLine.process(application);

    const Plan plan{
        .firstSeed = commandLine.value(seed).toUInt(),
        .steps = commandLine.value(steps).toInt(),
        .roundSteps = commandLine.value(roundSteps).toInt(),
        .jobs = commandLine.value(jobs).toInt(),
        .verbose = commandLine.isSet(verbose),
    };
    if (plan.steps < 1 || plan.roundSteps < 1 || plan.jobs < 1)
        commandLine.showHelp(2);
    if (!commandLine.isSet(here))
        return MakeTour(plan) ? EXIT_SUCCESS : EXIT_FAILURE;

    if (const QString unconfined = ConfineProcessTo(QDir::tempPath()); !unconfined.isEmpty())
        NoteUnconfined(unconfined);
    PlayRound(plan.firstSeed, plan.steps);
    return EXIT_SUCCESS;
}
