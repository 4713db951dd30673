#pragma once

#include "platform/system/Seam.h"

#include <QByteArray>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>

class QProcess;

namespace duzo {

// Programs are started with a list of arguments, never through a shell.

/// Starts a program and does not wait for it. False when it could not be started.
extern Seam<bool(const QString& program, const QStringList& arguments)> StartProgram;

/// The file name of a program: "Shrinker", or on Windows "Shrinker.exe".
QString ProgramFileName(const QString& name);

/// Starts one of the programs that are installed beside this one, by its name without an ending, through
/// StartProgram.
bool StartSiblingProgram(const QString& name);

/// Opens a file with the program that the desktop associates with its kind, and does not wait for it. False
/// when none could be started. On Linux it goes through StartProgram.
extern Seam<bool(const QString& path)> OpenDocument;

struct ProgramResult {
    int exitCode = 0;
    QByteArray output;
    QByteArray errors;
};

/// A program that runs beside this one for as long as this lives, and is talked with a line at a time. What
/// it writes to its error stream is dropped. At the end its input is closed, and one that does not end within
/// 5 s then is stopped.
class RunningProgram {
public:
    /// Starts it; see HasStarted().
    RunningProgram(const QString& program, const QStringList& arguments);
    ~RunningProgram();
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    /// False when it could not be started.
    bool HasStarted() const { return mHasStarted; }

    /// Throws when it cannot be given the bytes.
    void Write(const QByteArray& bytes);

    /// The next line that it writes, without its line break. Throws when it ends first, or says nothing for
    /// as long as `silence`: the time until it is asked for the line does not count, and each line starts the
    /// silence again.
    QByteArray ReadLine(std::chrono::milliseconds silence);

private:
    std::unique_ptr<QProcess> mProcess;
    bool mHasStarted = false;
};

/// Runs a program to its end. Throws when it cannot be started, crashes or runs longer than `limit`.
ProgramResult RunProgram(const QString& program, const QStringList& arguments,
                         std::chrono::milliseconds limit);

/// Runs a program that writes as it works to its end, however long that takes. Throws when it cannot be
/// started, crashes, or writes nothing to its standard output for as long as `silence` (what it writes to its
/// errors does not break a silence); and gives it up at once when `watch`, which is given each piece of its
/// standard output as it comes, throws.
ProgramResult RunWatchedProgram(const QString& program, const QStringList& arguments,
                                std::chrono::milliseconds silence,
                                const std::function<void(QByteArrayView output)>& watch);

} // namespace duzo
