#include "maintenance/windows/BackupFolderBox.h"

#include "maintenance/modBackups.h"

#include <QDir>

namespace duzo::maintenance {

BackupFolderBox::BackupFolderBox(QWidget* parent, const QString& caption, FolderChooser::Warning warning)
    : Panel(parent, "BackupFolderBox"), chooser(new FolderChooser(this, warning))
{
    SetContents(Column{Grow(Group{caption, Column{Grow(chooser), Row{"Path", Grow(lblPath)}}})});
    OnChange(chooser, [this] { ShowPath(Path()); });
}

void BackupFolderBox::Choose(const QString& folder)
{
    // Our own folders are made on first use. Any other that is missing may be on a drive that is unplugged.
    if (folder == ProgramArchiveFolder() || folder == DatabaseArchiveFolder())
        QDir().mkpath(folder);
    chooser->Choose(folder);
    ShowPath(Path());
}

} // namespace duzo::maintenance
