#pragma once

#include "platform/widgets/FileLists.h"
#include "platform/widgets/Widgets.h"

namespace duzo::clients {

/// Asks where a mail-merge file is to go. It reads the clients but writes no file, and no menu leads to it.
class frmMailMerge : public Form {
public:
    frmMailMerge();

    void ShowYourself();

private:
    DriveList* Drive = new DriveList(this, "Drive");
    FolderList* Folder = new FolderList(this, "Folder");
    TextBox* Main = new TextBox(this, "Main");
    Button* cmdOK = new Button(this, "cmdOK", "&OK");
    Button* cmdClose = new Button(this, "cmdClose", "&Cancel");
};

} // namespace duzo::clients
