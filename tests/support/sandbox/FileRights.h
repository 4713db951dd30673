#pragma once

#include "platform/system/FileRights.h"

#include <QString>
#include <QStringList>

namespace duzo {

/// While it lives, a new file is readable by everybody unless it is made otherwise, as on most machines. On
/// Windows a new file takes its folder's rights, as it always does.
class UsualFileRights {
public:
    UsualFileRights();
    ~UsualFileRights();
    UsualFileRights(const UsualFileRights&) = delete;
    UsualFileRights& operator=(const UsualFileRights&) = delete;

private:
    unsigned mFormer = 0;
};

/// Takes every right to the file from everybody but its owner, as the program does.
inline void MakePrivate(const QString& path)
{
    KeepToOwner(path);
}

/// Everybody may read it, and its owner change it.
void MakeReadableByAll(const QString& path);

/// Whether the program takes the file for private, as the system's own rights show it.
inline bool IsPrivate(const QString& path)
{
    return ReadersOfFile(path).IsOwnerOnly();
}

/// Gives the file readers of its own, as a Unix mode names them: 0600 its owner alone, 0640 the owner's group
/// too, 0644 everybody; 0400, 0440 and 0444 the same, but its owner may only read it. On Windows a list of
/// the file's own, that takes none of the folder's rights, lets the machine's users stand for the group;
/// under Wine, which keeps a file's rights only as its Unix mode, the host gives the file that mode.
void GiveReaders(const QString& path, int mode);

/// Makes the file another group's than the user's own, as a file shared with colleagues is: false where the
/// user may give it none, and on Windows, where a file has no group but the entries of its list.
bool GiveAnotherGroup(const QString& path);

/// Who may read the file, as the system keeps its rights: "owner", "group <number>" and "others" of its Unix
/// mode, or
/// on Windows the accounts that its access list lets read, in the system's notation. Under Wine, as the host
/// has the mode, but for the group: Wine gives it whatever the owner's entry grants, and tells a Windows
/// program nothing of it, so that a program there has a say over its owner and everybody alone.
QStringList ReadersOf(const QString& path);

/// The file's rights as the system's own tools show them: on Windows its access list, in the system's
/// notation for one; elsewhere its mode, as in "rw-r--r--".
QString RightsOf(const QString& path);

/// The access list that a copy is given, in the system's notation, of a source whose descriptor the notation
/// `source` describes, "unreadable" standing for one that cannot be read, for the user of the security
/// identifier `user`. Only Windows has such lists; elsewhere the test fails.
QString AccessListOfACopy(const QString& source, const QString& user);

/// Whether the program takes a file of the descriptor that the notation `descriptor` describes for the user's
/// alone, as above.
bool IsPrivateForTheUser(const QString& descriptor, const QString& user);

/// What RightsOf shows of a private file: on Windows a list that grants the current user alone, protected
/// from the folder's rights.
QString RightsOfAPrivateFile();

} // namespace duzo
