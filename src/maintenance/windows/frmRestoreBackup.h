#pragma once

#include "platform/widgets/Widgets.h"

namespace duzo::maintenance {

/// Puts a backup in the place of the live database, after a safety copy of that, and ends the program.
class frmRestoreBackup : public Form {
public:
    static void ShowYourself();
    frmRestoreBackup();

private:
    void LoadBackups();
    void cmdRestore_Click();
    void cmdSearchOtherFile_Click();
    void Restore(const QString& file);

    Grid* lstBackups = new Grid(this, "lstBackups", {{.heading = "Backup"}});
    Button* cmdSearchOtherFile = new Button(this, "cmdSearchOtherFile", "&Search for other backup files...");
    Button* cmdRestore = new Button(this, "cmdRestore", "&Restore");
    Button* cmdCancel = new Button(this, "cmdCancel", "&Cancel");
};

} // namespace duzo::maintenance
