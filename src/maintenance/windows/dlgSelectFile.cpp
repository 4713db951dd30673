#include "maintenance/windows/dlgSelectFile.h"

#include "maintenance/windows/BackupFolderBox.h"
#include "platform/system/Paths.h"

namespace duzo::maintenance {

void dlgSelectFile::Show_Your_Self()
{
    Instance<dlgSelectFile>().ShowOrBringToFront();
}

dlgSelectFile::dlgSelectFile() : Form("dlgSelectFile", "Select File to Save")
{
    SetContents(Column{Grow(Group{kBackupFolderCaption, Row{Grow(chooser), Grow(File)}}), lblPath});
    SetPreferredSize(640, 420);
    File->SetPattern("*.mdb");
    File->SetPath(chooser->Path());
    OnChange(chooser, [this] { File->SetPath(chooser->Path()); });
    OnChange(File, [this] { lblPath->setText(ShownPath(File->FilePath())); });
}

} // namespace duzo::maintenance
