#pragma once

#include "platform/widgets/FileLists.h"
#include "platform/widgets/Widgets.h"

namespace duzo::maintenance {

/// Picks a backup from any folder. It opens again where it was left.
class frmSearchAPath : public Form {
public:
    /// The file picked, or the bare folder when none was; nothing when cancelled.
    static std::optional<QString> Ask();
    frmSearchAPath();

private:
    void Drive_Change();
    void Folder_Change();
    void cmdOK_Click();

    DriveList* Drive = new DriveList(this, "Drive");
    FolderList* Folder = new FolderList(this, "Folder");
    FileList* File = new FileList(this, "File");
    Button* cmdOK = new Button(this, "cmdOK", "&Select");
    Button* cmdCancel = new Button(this, "cmdCancel", "&Cancel");

    std::optional<QString> mSelectedFile;
};

} // namespace duzo::maintenance
