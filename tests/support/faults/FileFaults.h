#pragma once

#include "support/book/Book.h"

// What can happen to a command that works on whole database files.

namespace duzo {

/// Every row of a sound database file, but for its backup description; "damaged" for any other file.
QString RowsOf(const QString& path);

/// Gives the open database some megabytes of clients, and the free pages of as many deleted ones.
void BloatDatabase();

/// Overwrites the first page of the clients. The file still opens.
void Damage(const QString& path);

/// Leaves a bloated database half changed, with the journal of a killed program beside it.
void DieInTheMiddleOfAChange(const QString& path);

/// Runs the command again and again, with its first file step failing, then its second, and so on, until a
/// run meets no failure. `check` follows each run, and is told whether that met one.
void FailEachFileStep(const std::function<void()>& command, const std::function<void(bool failed)>& check);

/// A folder of the test's own on a disk that it can fill, and has to itself while this lives: on Windows a
/// small drive that the test script lends (DUZO_FULL_DRIVE), which the test fills for real; on Linux the
/// sandbox, where a limit on the size of each file that the process writes stands for the room.
class FillableDisk {
public:
    FillableDisk();
    ~FillableDisk();
    FillableDisk(const FillableDisk&) = delete;
    FillableDisk& operator=(const FillableDisk&) = delete;

    QString Folder() const { return mFolder; }
    /// While it lives, this many bytes more can be written, and no more.
    [[nodiscard]] Replacement LeaveRoom(qint64 bytes) const;
    /// What the system says of a write for which there is no room.
    static QString NoRoomText();

private:
    QString mFolder;
    std::shared_ptr<void> mHeld;
};

/// Why no disk can be filled here (FillableDisk); null where one can.
const char* WhyNoDiskCanBeFilled();

/// Repeats the work in a child process, and kills that at a random moment. No connection may be open; a
/// database that the program holds is the child's while it works.
void KillAtRandomMoment(const std::function<void()>& work);

/// Does the work on the open database, which is stopped where the work makes the file grow, by when it has
/// written over other pages; `check` follows on what it left. On Linux the system kills the work there, in
/// a child process. On Windows the database lies on a FillableDisk without the room to grow: the work is
/// tried with more room each time, until it has room enough, and each that failed is checked.
void StopWhereTheDatabaseGrows(const std::function<void()>& work, const std::function<void()>& check);

} // namespace duzo
