#pragma once

#include <QFile>
#include <QString>

#include <memory>

namespace duzo {

/// The rights that a new file is given, in the system's own form.
struct FileRightsOfTheSystem;

/// Who may read a file that is written here: whom the system lets read a new file, its owner alone, or those
/// who may read an existing file. Only its owner may read a private one: on Windows, an access-control list
/// grants the current user alone, and none of the folder's rights are inherited.
class Readers {
public:
    /// As the system gives a new file: on Windows, the rights of its folder.
    static Readers AsUsual() { return {}; }
    static Readers OwnerOnly();

    /// Whether only its owner may read the file. On Windows an entry for the system itself is no reader, for
    /// Wine gives one to every file.
    bool IsOwnerOnly() const { return mIsOwnerOnly; }

private:
    Readers() = default;
    Readers(std::shared_ptr<const FileRightsOfTheSystem> rights, bool isOwnerOnly)
        : mRights(std::move(rights)), mIsOwnerOnly(isOwnerOnly)
    {}

    friend Readers ReadersOfFile(const QString& path);
    friend QString OpenNewFile(QFile& file, const Readers& readers);

    std::shared_ptr<const FileRightsOfTheSystem> mRights; ///< none for the usual ones
    bool mIsOwnerOnly = false;
};

/// Nobody who may not read the file: on Unix its permission bits, the owner's right to read and change it
/// always among them; on Windows its whole access list as it stands, those entries that it inherits from its
/// folder made its own, with nothing inherited from the new file's folder, and the current user's right to
/// it. A file that is not there gives the usual readers; one whose rights cannot be read, or that lets
/// everybody in as a volume that keeps no rights does, gives its owner alone.
Readers ReadersOfFile(const QString& path);

/// Opens a file of a name that is not yet taken, for writing. It has its readers from the start, before
/// anything is written into it; on Unix none that the mask of the user's new files keeps out. Gives why it
/// cannot, or nothing when it has.
[[nodiscard]] QString OpenNewFile(QFile& file, const Readers& readers);

/// Whether anybody but its owner has any right to the file, to read it, change it or run it. On Windows a
/// file that inherits an entry from its folder counts as open to others, for the folder's rights may change.
bool OthersHaveRights(const QString& path);

/// Takes every right to the file from everybody but its owner. False when it cannot.
bool KeepToOwner(const QString& path);

} // namespace duzo
