#pragma once

#include "core/windows/FolderChooser.h"
#include "platform/widgets/Widgets.h"

namespace duzo {

/// Where the business that the user chose came to be open.
enum class Opened {
    Here,
    Nowhere,
    /// In a copy of the program that was running already, which has been called to the front.
    InTheRunningCopy,
};

/// The database chooser at start-up.
class frmSelectDatabaseToAccess : public Form {
public:
    /// Opens the business's database, asking which unless the user has switched the chooser off and the
    /// last one opens. Nowhere when the user gave up.
    static Opened ChooseAndOpen();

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
    Opened mOpened = Opened::Nowhere;
};

} // namespace duzo
