#pragma once

#include "core/windows/FolderChooser.h"
#include "platform/widgets/Widgets.h"

namespace duzo::maintenance {

/// Browses the folders for database files. No menu leads here.
class dlgSelectFile : public Form {
public:
    static void Show_Your_Self();
    dlgSelectFile();

private:
    FolderChooser* chooser = new FolderChooser(this, FolderChooser::Warning::AtDatabaseFolder);
    FileList* File = new FileList(this, "File");
    Label* lblPath = new Label(this, "lblPath", {}, LabelStyle::Wrapping);
};

} // namespace duzo::maintenance
