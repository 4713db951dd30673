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

} // namespace duzo
