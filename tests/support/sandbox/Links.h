#pragma once

#include <QString>

namespace duzo {

/// Another name of an existing folder, for as long as it lives: a symbolic link, or on Windows a junction.
/// Wine makes neither, and reports success for a symbolic link that it has not made; there the host makes the
/// link, which Wine then follows, and removes it, which Wine would take for removing a folder.
class FolderLink {
public:
    FolderLink(const QString& folder, const QString& link);
    ~FolderLink();
    FolderLink(const FolderLink&) = delete;
    FolderLink& operator=(const FolderLink&) = delete;

private:
    QString mLink;
    bool mMadeByTheHost = false;
};

/// Another name of an existing file, a symbolic link, for as long as it lives. Wine makes none, as above, and
/// shows a Windows program the file that the host's link leads to as a file of its own.
class FileLink {
public:
    FileLink(const QString& file, const QString& link);
    ~FileLink();
    FileLink(const FileLink&) = delete;
    FileLink& operator=(const FileLink&) = delete;

    /// False where the system lets only an administrator make one.
    bool IsMade() const { return mIsMade; }
    /// Whether it is still a link, and to its file.
    bool LeadsToItsFile() const;

private:
    QString mFile;
    QString mLink;
    bool mIsMade = false;
};

} // namespace duzo
