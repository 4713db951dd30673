#pragma once

#include "core/windows/FolderChooser.h"
#include "platform/system/Paths.h"
#include "platform/widgets/Controls.h"

namespace duzo::maintenance {

/// A folder chooser in a captioned frame, with the chosen folder's path written below it.
class BackupFolderBox : public Panel {
public:
    BackupFolderBox(QWidget* parent, const QString& caption, FolderChooser::Warning warning);

    QString Path() const { return chooser->Path(); }
    /// Opens a folder as the user's choice would. One that does not exist leaves the lists where they were.
    void Choose(const QString& folder);
    /// Writes another path than the open folder's, until a folder is chosen.
    void ShowPath(const QString& path) { lblPath->setText(ShownPath(path)); }

private:
    FolderChooser* chooser;
    Label* lblPath = new Label(this, "lblPath", {}, LabelStyle::Wrapping);
};

inline constexpr auto kBackupFolderCaption = "Folder where the backup will go into...";

} // namespace duzo::maintenance
