#include "maintenance/windows/frmSearchAPath.h"

#include "maintenance/modBackups.h"

#include <QDir>

namespace duzo::maintenance {

std::optional<QString> frmSearchAPath::Ask()
{
    auto& picker = Instance<frmSearchAPath>();
    const QString lastChosen = picker.File->FileName();
    picker.Folder_Change();
    picker.File->SelectFile(lastChosen);
    picker.ShowModal();
    return std::exchange(picker.mSelectedFile, std::nullopt);
}

frmSearchAPath::frmSearchAPath() : Form("frmSearchAPath", "Search a backup...")
{
    SetContents(Column{
        Hint("Please double-click a file to select..."),
        Row{Grow(Column{Drive, Folder}), Grow(File)},
        Row{Stretch, cmdOK, cmdCancel},
    });
    SetPreferredSize(720, 420);
    SetDefaultButton(cmdOK);
    SetCancelButton(cmdCancel);

    QDir().mkpath(DatabaseArchiveFolder());
    Folder->SetPath(DatabaseArchiveFolder());
    Drive->SetDrive(Folder->Path());
    File->SetPattern("*.MDB");

    OnChange(Drive, &frmSearchAPath::Drive_Change);
    OnChange(Folder, &frmSearchAPath::Folder_Change);
    On(File->DblClick, &frmSearchAPath::cmdOK_Click);
    OnClick(cmdOK, &frmSearchAPath::cmdOK_Click);
    OnClick(cmdCancel, &Form::Hide);
}

void frmSearchAPath::Drive_Change()
{
    if (Folder->ShowDrive(Drive->Drive()))
        return;
    Alert("That drive isn't available!");
    Drive->SetDrive(Folder->Path());
}

void frmSearchAPath::Folder_Change()
{
    File->SetPath(Folder->Path());
}

void frmSearchAPath::cmdOK_Click()
{
    mSelectedFile = QDir(Folder->Path()).filePath(File->FileName());
    Hide();
}

} // namespace duzo::maintenance
