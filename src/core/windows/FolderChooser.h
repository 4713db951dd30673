#pragma once

#include "platform/widgets/FileLists.h"
#include "platform/widgets/Panel.h"

namespace duzo {

/// A drive list over a folder list. Every folder chosen in it is stored at once as the backup folder.
class FolderChooser : public Panel {
public:
    enum class Warning { None, AtDatabaseFolder };

    FolderChooser(QWidget* parent, Warning warning);

    QString Path() const { return Folder->Path(); }
    /// Opens a folder as the user's choice would. One that does not exist changes nothing.
    void Choose(const QString& path);
    /// Opens a folder without storing it, and without Change.
    void StartAt(const QString& path);

    Event<void()> Change{this, "Change"};

private:
    void Drive_Change();
    void Folder_Change();

    DriveList* Drive = new DriveList(this, "Drive");
    FolderList* Folder = new FolderList(this, "Folder");
    Warning mWarning;
    bool mPlacing = false;
};

} // namespace duzo
