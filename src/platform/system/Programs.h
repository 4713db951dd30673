#pragma once

#include "platform/system/Seam.h"

#include <QByteArray>
#include <QStringList>

#include <chrono>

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

/// Runs a program to its end. Throws when it cannot be started, crashes or says nothing for longer than
/// `silence`: one that is still writing is not given up, however long it takes.
ProgramResult RunProgram(const QString& program, const QStringList& arguments,
                         std::chrono::milliseconds silence);

} // namespace duzo
