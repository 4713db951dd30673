#pragma once

#include "platform/system/Volumes.h"
#include "platform/widgets/Event.h"

#include <QComboBox>
#include <QListWidget>
#include <QMap>

// The three lists of which a window makes its own file or folder chooser:
//
//     when Drive changes:   Folder->ShowDrive(Drive->Drive());
//     when Folder changes:  File->SetPath(Folder->Path());
//     to start somewhere:   Folder->SetPath(start); Drive->SetDrive(start);

namespace duzo {

/// The mounted volumes. It starts on the volume of the user's home folder.
class DriveList : public QComboBox {
public:
    DriveList(QWidget* parent, const QString& name);

    /// The root folder of the chosen volume.
    QString Drive() const { return mDrive; }
    /// Chooses the volume on which the path lies.
    void SetDrive(const QString& path);

    Event<void()> Change{this, "Change"};

    /// Lists the volumes anew first, for the stick that was plugged in a moment ago.
    void showPopup() override;

    /// As the list shows the volume: its root, then in brackets its share or else its name, when it has one.
    static QString EntryOfDrive(const Volume& volume);

private:
    void ListVolumes();

    QString mDrive;
};

/// A list whose current entry is opened by a double click or by Enter.
class OpeningList : public QListWidget {
protected:
    OpeningList(QWidget* parent, const QString& name);

    virtual void OpenCurrent() = 0;

    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
};

/// One open folder, with the folders that lead to it above and its own folders below. It starts
/// in the user's home folder.
class FolderList : public OpeningList {
public:
    FolderList(QWidget* parent, const QString& name);

    /// The open folder, with no closing "/" except at the root.
    QString Path() const { return mPath; }
    /// Opens the folder. False, with nothing changed, when there is no such folder.
    bool SetPath(const QString& path);
    /// Opens the folder that was last open on that volume, or else its root. False when the volume
    /// is not available.
    bool ShowDrive(const QString& drive);

    /// Another folder is open.
    Event<void()> Change{this, "Change"};

private:
    void OpenCurrent() override;
    void keyPressEvent(QKeyEvent* event) override;
    /// Lists the folder, and tells whether it is another than before.
    bool Open(const QString& folder);
    void ListFolders();
    void AddFolder(const QString& path, int depth, bool open);

    QString mPath;
    QMap<QString, QString> mLastOnDrive;
};

/// The files of one folder that match a pattern. It is empty until it is given a folder.
class FileList : public OpeningList {
public:
    FileList(QWidget* parent, const QString& name);

    QString Path() const { return mPath; }
    /// Lists the folder anew, with no file chosen.
    void SetPath(const QString& path);
    /// Such as "*.mdb"; it matches in any case.
    void SetPattern(const QString& pattern);

    /// The chosen file's name, and its full path; empty when none is chosen.
    QString FileName() const;
    QString FilePath() const;
    /// Chooses the file of that name, in any case. False when it is not listed.
    bool SelectFile(const QString& name);

    /// Another file is chosen, or none is any more.
    Event<void()> Change{this, "Change"};
    Event<void()> DblClick{this, "DblClick"};

private:
    void OpenCurrent() override;

    QString mPath;
    QString mPattern = QStringLiteral("*");
};

} // namespace duzo
