#pragma once

#include "maintenance/windows/BackupFolderBox.h"
#include "platform/widgets/Widgets.h"

namespace duzo::maintenance {

/// Copies the live database, now, to a name and a folder of the user's choice.
class frmCreateCustomBackup : public Form {
public:
    static void ShowYourself();
    frmCreateCustomBackup();

private:
    void cmdCreateBackup_Click();

    TextBox* txtFilename = new TextBox(this, "txtFilename");
    BackupFolderBox* folder =
        new BackupFolderBox(this, kBackupFolderCaption, FolderChooser::Warning::AtDatabaseFolder);
    Button* cmdCreateBackup = new Button(this, "cmdCreateBackup", "Create custom &backup now...");
    Button* cmdClose = new Button(this, "cmdClose", "&Cancel");
};

} // namespace duzo::maintenance
