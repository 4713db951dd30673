#pragma once

#include "platform/system/Volumes.h"

#include <QStringList>

namespace duzo::maintenance {

/// Information on disks, folders and files. A drive is the mounted volume on which a path lies.
class clsDFInfo {
public:
    // Drives

    using DriveType = DriveKind;

    struct VolumeInfo {
        QString name; ///< "No_Label" when it has none
        QString fileSystem;
        QString serialNumber; ///< "1A2B-00FF"
    };

    /// The root folder of each.
    static QStringList Available_Drives();
    static bool Drive_Exist(const QString& path);
    static DriveType Type_Of_Drive(const QString& path);
    // These two give nothing when it cannot be told.
    static std::optional<DiskSpace> Get_Disk_Space(const QString& path);
    static std::optional<VolumeInfo> Get_Volume_Info(const QString& path);

    // Files and folders

    enum Attribute { ReadOnly = 1, Hidden = 2, System = 4, Folder = 16, Archive = 32 };

    /// A file or a folder.
    static bool File_Exists(const QString& path);
    /// The same for a full path, whose last name may hold wildcards.
    static bool File_Exist(const QString& pattern);
    static bool Folder_Exist(const QString& path);
    /// Whether no file can be written in the folder.
    static bool IsThisRestricted(const QString& folder);
    /// Makes an empty file of a new name, and gives its path; empty when it cannot. Without a folder that
    /// exists, a new one is made among the temporary files.
    static QString Create_A_Temp_File(const QString& folder = {}, const QString& prefix = {});
    /// Deletes a folder with all that it holds. It follows no link, and refuses the root of a drive.
    static bool DelTree32(const QString& folder);
    /// Empty when the user cancels.
    static QString BrowseForFolder(const QString& prompt = "Browse for work area");

    // Texts

    /// Random capitals and a closing "_": eight characters at most.
    static QString Create_Temp_Name(int length);
    static QString Add_Trailing_Slash(const QString& path);
    static QString Remove_Trailing_Slash(const QString& path);
    /// What stands before the first NUL.
    static QString Remove_Nulls(const QString& text);
    /// "DRHSA", or some of it; empty for a combination that is not known.
    static QString Attribute_String(int attributes);
    /// Leaves folders out of the middle of a path that is too long: "/home/.../Backups/data.mdb".
    static QString Shrink_2_Fit(const QString& path, int maxLength);

    // The search

    struct FoundFile {
        QString FileName;   ///< in lower case
        QString FolderPath; ///< from the root of its drive
        qint64 FileSize = 0;
        QString Attributes;
        QString Created; ///< "05-Mar-2004 3:07 pm", in universal time, or "<Unknown>"
        QString LastAccessed;
        QString LastWritten;
    };

    /// Searches a folder and the folders directly in it. A pattern without wildcards is looked for anywhere
    /// in a name.
    void Do_Pattern_Search(const QString& folder, const QString& pattern = {});
    const std::vector<FoundFile>& FoundFiles() const { return mFoundFiles; }
    /// Those that the search met, one level deeper than it searched.
    const QStringList& FoundFolders() const { return mFoundFolders; }

private:
    /// False when the search has to stop.
    bool PatternSearchFiles(const QString& folder, const QString& pattern);

    std::vector<FoundFile> mFoundFiles;
    QStringList mFoundFolders;
};

} // namespace duzo::maintenance
