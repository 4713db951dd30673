#include "platform/system/Volumes.h"
#include "platform/widgets/FileLists.h"
#include "support/sandbox/Sandbox.h"

#include <QDir>
#include <QTest>

namespace duzo {
namespace {

using testing::ElementsAre;

class FileLists : public SandboxTest {
protected:
    FileLists()
    {
        for (const char* name : {"books/Archive", "books/.old", "books/zoo"})
            QDir(Path()).mkpath(name);
        for (const char* name : {"books/DATA.MDB", "books/copy.mdb", "books/notes.txt"})
            QFile(Path(name)).open(QIODevice::WriteOnly);
    }

    static QStringList Entries(const QListWidget& list, int from = 0)
    {
        QStringList entries;
        for (int row = from; row < list.count(); ++row)
            entries << list.item(row)->text();
        return entries;
    }

    static void DoubleClick(QListWidget& list, const QString& entry)
    {
        const QListWidgetItem* item = list.findItems(entry, Qt::MatchExactly).back();
        list.scrollToItem(item);
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(item).center());
    }
};

TEST_F(FileLists, FoldersAreOpenedDownwardsAndUpwards)
{
    FolderList folders(nullptr, "Folder");
    folders.show();
    QStringList opened;
    folders.Change.Connect([&] { opened << folders.Path(); });

    EXPECT_TRUE(folders.SetPath(Path("books/")));
    EXPECT_THAT(Entries(folders, folders.currentRow()), ElementsAre("books", "Archive", "zoo", ".old"));
    EXPECT_TRUE(folders.SetPath(Path("books")));
    EXPECT_FALSE(folders.SetPath(Path("missing")));
    DoubleClick(folders, "zoo");
    QTest::keyClick(&folders, Qt::Key_Up);
    QTest::keyClick(&folders, Qt::Key_Return);

    EXPECT_TRUE(folders.ShowDrive(VolumeRootOf(Path())));
    EXPECT_FALSE(folders.ShowDrive(Path("books/zoo")));
    EXPECT_THAT(opened, ElementsAre(Path("books"), Path("books/zoo"), Path("books")));
}

TEST_F(FileLists, FilesMatchInAnyCaseAndNoneIsChosenAtFirst)
{
    FileList files(nullptr, "File");
    files.show();
    QString opened;
    files.DblClick.Connect([&] { opened = files.FilePath(); });
    files.SetPattern("*.MDB");
    files.SetPath(Path("books"));
    EXPECT_THAT(Entries(files), ElementsAre("copy.mdb", "DATA.MDB"));
    EXPECT_EQ(files.FilePath(), "");

    DoubleClick(files, "copy.mdb");
    EXPECT_EQ(opened, Path("books/copy.mdb"));
    EXPECT_TRUE(files.SelectFile("data.mdb"));
    EXPECT_EQ(files.FileName(), "DATA.MDB");
    files.SetPath(Path("books/zoo"));
    EXPECT_EQ(files.FileName(), "");
}

TEST_F(FileLists, APathLiesOnTheDeepestVolumeThatHoldsIt)
{
    // The system's own root: "/", or on Windows the drive that holds the system, in whose folders Windows
    // too can mount volumes.
    const QString root = QDir::rootPath();
    const std::vector<Volume> volumes{{root}, {root + "media/stick"}, {root + "media/stick2"}};
    EXPECT_EQ(VolumeRootOf(root + "media/stick", volumes), root + "media/stick");
    EXPECT_EQ(VolumeRootOf(root + "media/stick2/Archive/", volumes), root + "media/stick2");
    EXPECT_EQ(VolumeRootOf(root + "media/sticky", volumes), root);

    DriveList drives(nullptr, "Drive");
    drives.SetDrive(root);
    EXPECT_EQ(drives.Drive(), root);
    EXPECT_EQ(drives.currentData(), root);
}

TEST_F(FileLists, ADriveIsListedByItsNameOrByTheShareItStandsFor)
{
    const QString root = QDir::rootPath();
    const QString shown = QDir::toNativeSeparators(root);
    struct Case {
        Volume volume;
        QString entry;
    };
    for (const auto& [volume, entry] : std::vector<Case>{
             {{root}, shown},
             {{root, "SYSTEM"}, shown + " [SYSTEM]"},
             {{root, "", "//office/share"}, shown + " [" + QDir::toNativeSeparators("//office/share") + "]"},
             {{root, "DATA", "//office/share"},
              shown + " [" + QDir::toNativeSeparators("//office/share") + "]"},
         })
        EXPECT_EQ(DriveList::EntryOfDrive(volume), entry) << entry.toStdString();
}

} // namespace
} // namespace duzo
