#pragma once

#include "platform/system/FileRights.h"
#include "platform/system/Seam.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>

namespace duzo {

// Each of these throws a Failure that names the file and the reason. A file is written under a temporary
// name, flushed to the disk and renamed into place: it is whole, or the earlier one is still there.

QByteArray ReadFile(const QString& path);
void WriteFileSafely(const QString& path, QByteArrayView contents,
                     const Readers& readers = Readers::AsUsual());
void CopyFileSafely(const QString& from, const QString& to, const Readers& readers = Readers::AsUsual());

/// For contents that come piece by piece: a file under a temporary name, removed unless it is put in place.
class PendingFile {
public:
    explicit PendingFile(const QString& target, const Readers& readers = Readers::AsUsual());
    ~PendingFile();
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    /// Not buffered: hand over large pieces.
    void Write(QByteArrayView bytes);
    /// For a writer that opens the file by itself.
    QString TemporaryPath() const { return mTemporary; }
    void PutInPlace();

private:
    QString mTarget;
    QString mTemporary; ///< kept apart: a file opened by its handle forgets its name
    QFile mFile;
};

/// Flushes a finished file to the disk and renames it over another in the same folder. While another program
/// holds the target open, it tries again for a moment before it gives up, and the target stays as it was.
void ReplaceFile(const QString& finished, const QString& target);

/// A file that is not there counts as removed.
void RemoveFile(const QString& path);
void EnsureFolder(const QString& path);

/// Throws the Failure of a step: "<path> could not be <action>: <reason>".
[[noreturn]] void FailOnFile(const QString& path, const char* action, const QString& reason);

enum class FileStep { Read, Create, Write, Flush, Rename, Remove, MakeFolder };

/// Called before each step of the above. Tests throw from here to stand in for a full or failing disk.
extern Seam<void(FileStep, const QString& path)> BeforeFileStep;

} // namespace duzo
