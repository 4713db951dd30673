#pragma once

#include "app/Program.h"
#include "core/windows/Navigator.h"
#include "support/book/Book.h"
#include "support/driver/Driver.h"

class QMainWindow;

// The whole program, on a temporary home with a stopped clock. See Driver.h for how it is driven.

namespace duzo {

/// Chooses a command by its captions, without their "&": Menu("Setup", "Financial settings", "Bank
/// accounts"). Gives the window in front afterwards.
Window Menu(const QString& first, const QString& second = {}, const QString& third = {});
/// Whether that command can be chosen.
bool IsMenuEnabled(const QString& first, const QString& second = {}, const QString& third = {});

/// Sets what makes a start silent: no chooser, no first-run assistant, no check of the schedules.
void SkipStartUpQuestions();

/// Needs a Sandbox that outlives it.
class Harness {
public:
    Harness();
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    /// Starts the program; one that is running is ended first, without its exit road.
    Window Launch(const QStringList& arguments = {});

    /// Start-up failed or was given up, or the program has ended itself.
    bool HasEnded() const { return mEnded; }
    /// How the last start came out.
    Started HowItStarted() const { return mStarted; }
    QMainWindow& MainWindow() const;

    Driver driver;

private:
    void Stop();

    std::unique_ptr<Program> mProgram;
    std::vector<Replacement> mReplacements;
    Started mStarted = Started::Not;
    bool mEnded = false;
};

/// The fixture of tests that start from an empty home, and launch the program themselves.
class FirstRunTest : public SandboxTest, public Harness {};

/// The fixture of tests of windows: the program is running on a new, empty business.
class ProgramTest : public FirstRunTest {
protected:
    ProgramTest();
};

} // namespace duzo
