#pragma once

#include "platform/system/Programs.h"

namespace duzo {

/// Runs one of the machine's own programs that check what the program makes (qpdf, poppler, unrtf, openssl),
/// as RunProgram does. Under Wine they are Linux's, and the files that the arguments name are handed to them
/// by their paths there.
ProgramResult RunHostProgram(const QString& program, const QStringList& arguments,
                             std::chrono::milliseconds limit);

/// A file's path as the machine's own programs know it, for a path that they read inside a file.
QString PathForHost(const QString& path);

/// One of the machine's own programs, started as RunHostProgram starts one, that runs on its own, with its
/// input open and empty, until this ends it, or for ten minutes at most.
class HostProgram {
public:
    HostProgram(const QString& program, const QStringList& arguments);
    ~HostProgram();
    HostProgram(const HostProgram&) = delete;
    HostProgram& operator=(const HostProgram&) = delete;

    /// What it has written so far, its output and its errors together.
    QByteArray Output() const;

private:
    struct Running;
    std::unique_ptr<Running> mRunning;
};

} // namespace duzo
