#include "core/windows/FolderChooser.h"

#include "core/BackupSettings.h"
#include "core/Globals.h"
#include "platform/system/Paths.h"
#include "platform/values/Failure.h"
#include "platform/widgets/Messages.h"

#include <QDir>
#include <QFileInfo>
#include <QScopedValueRollback>

namespace duzo {

FolderChooser::FolderChooser(QWidget* parent, Warning warning)
    : Panel(parent, "FolderChooser"), mWarning(warning)
{
    SetContents(Column{Drive, Folder, Hint("Double-click the folder to open...")});
    OnChange(Drive, &FolderChooser::Drive_Change);
    OnChange(Folder, &FolderChooser::Folder_Change);
}

void FolderChooser::Choose(const QString& path)
{
    if (!QFileInfo(path).isDir())
        return;
    StartAt(path);
    Folder_Change();
}

void FolderChooser::StartAt(const QString& path)
{
    const QScopedValueRollback placing(mPlacing, true);
    Folder->SetPath(path);
    Drive->SetDrive(Folder->Path());
}

void FolderChooser::Drive_Change()
{
    if (mPlacing || Folder->ShowDrive(Drive->Drive()))
        return;
    Alert("That drive isn't available!\n\n"
          "Please make sure that the drive is existing or a diskette is inserted in the drive.");
    // Back to the system's own drive, C: on Windows, which is then stored as the user's choice.
    StartAt(QDir::rootPath());
    Folder_Change();
}

void FolderChooser::Folder_Change()
{
    if (mPlacing)
        return;
    StartAt(Path()); // the folder may lie on another volume
    // By whatever name: a link, a junction, or on Windows other letters.
    if (mWarning == Warning::AtDatabaseFolder && IsSameFile(Path(), gDatabaseFolder))
        Refuse("WARNING: This is the folder of your main database.\n\nPlease select a different folder.");
    try {
        SaveCustomBackupFolder(Path(), Drive->Drive());
    } catch (const Failure& failure) {
        // A full disk must not bar the way to a backup on another drive.
        Alert(failure.Description() + "\n\nThis folder will not be remembered, but you can continue.");
    }
    Change.Raise();
}

} // namespace duzo
