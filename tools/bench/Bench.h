#pragma once

#include "support/harness/Harness.h"

#include <QVariant>

#include <chrono>

// A subject adds a file to this folder. A benchmark is written as a test, so that it has a home of its own
// and the tests' helpers; `scripts/bench diary` runs those with "diary" in their names.
//
//     using DiaryBench = BookTest; // or ProgramTest, to drive the windows
//
//     TEST_F(DiaryBench, ShowingADay)
//     {
//         OpenLargeBook();
//         const Duration time = Median([&] { ... });
//         ReportRatio("diary: another day, against an empty window", time, EmptyWindowTime(), 2);
//     }
//
// A limit is a ratio to something measured in the same run, so that it holds on any machine.

namespace duzo::bench {

using Duration = std::chrono::duration<double, std::milli>;
using Work = std::function<void()>;

// Measuring

Duration TimeOf(const Work& work);
Duration MiddleOf(std::vector<Duration> times);
/// The middle one of several figures, for work that times itself.
Duration MedianOf(const std::function<Duration()>& measure, int runs = 5);
/// The middle time of several runs.
Duration Median(const Work& work, int runs = 5);
/// The same, with a step before each run that is not timed.
Duration Median(const Work& prepare, const Work& work, int runs = 5);

struct Comparison {
    Duration time;
    Duration yardstick;
};
/// The middle figures of two measures that take turns, so that whatever else keeps the machine busy slows
/// both alike.
Comparison InTurns(const std::function<Duration()>& measure, const std::function<Duration()>& yardstick,
                   int runs = 5);

/// Lets the windows handle what is pending, painting included. Timed work that shows something ends with it.
void FinishPainting();

// Reporting: each prints one line, and a miss makes the whole run fail.

/// Met when `time` is at most `limit` times the yardstick; "three times faster" is a limit of 1.0 / 3.
void ReportRatio(const QString& name, Duration time, Duration yardstick, double limit);
void ReportRatio(const QString& name, Comparison times, double limit);
void ReportFigure(const QString& name, double figure, double limit, const QString& unit);

/// Set by these.
inline bool gMissedALimit = false;

// Yardsticks

struct StartUp {
    Duration time; ///< from the start of the process to its painted main window
    double peakMegabytes;
};
/// Starts one of the programs beside this one, and ends it when its main window has been painted.
StartUp MeasureStartUp(const QString& program);

/// The start-up time of a Qt program with an empty main window.
Duration EmptyWindowTime();

/// Shows the cells in a plain table view over the least possible model, paints it and closes it.
void ShowInBareTable(std::vector<QVariantList> rows);

// The large book

/// Makes a fresh copy of the large book (see samplebook/SampleBook.h) the open database, in the program
/// folder and loaded as after start-up. The book is generated on first use and kept in the build folder.
void OpenLargeBook(int years = 10);

} // namespace duzo::bench
