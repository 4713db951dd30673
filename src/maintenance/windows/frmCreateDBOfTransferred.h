#pragma once

#include "maintenance/windows/BackupFolderBox.h"
#include "platform/widgets/Widgets.h"

namespace duzo::maintenance {

/// Makes a database of the transferred clients alone, for whoever takes them over.
class frmCreateDBOfTransferred : public Form {
public:
    static void ShowYourself();
    frmCreateDBOfTransferred();

private:
    void cmdCreateBackup_Click();

    TextBox* txtFilename = new TextBox(this, "txtFilename");
    BackupFolderBox* folder = new BackupFolderBox(this, "Folder where the new database will be saved...",
                                                  FolderChooser::Warning::None);
    Button* cmdCreateBackup = new Button(this, "cmdCreateBackup", "C&reate database now");
    Button* cmdClose = new Button(this, "cmdClose", "&Cancel");
};

} // namespace duzo::maintenance
