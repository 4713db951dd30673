#pragma once

#include "core/windows/FolderChooser.h"
#include "platform/widgets/Widgets.h"

namespace duzo {

/// The database chooser at start-up.
class frmSelectDatabaseToAccess : public Form {
public:
    /// Opens the business's database, asking which unless the user has switched the chooser off and the
    /// last one opens. False when the user gave up.
    static bool ChooseAndOpen();

private:
    explicit frmSelectDatabaseToAccess(const QString& lastDatabase);

    void Folder_Change();
    void File_Change();
    void cmdOK_Click();
    QString ChosenPath() const;
    bool MayCreate(const QString& path) const;

    FolderChooser* chooser = new FolderChooser(this, FolderChooser::Warning::None);
    FileList* File = new FileList(this, "File");
    Label* lblPath = new Label(this, "lblPath", {}, LabelStyle::Wrapping);
    Button* cmdOK = new Button(this, "cmdOK", "OK");
    Button* cmdCancel = new Button(this, "cmdCancel", "&Cancel");

    QString mLastDatabase;
    bool mOpened = false;
};

} // namespace duzo
