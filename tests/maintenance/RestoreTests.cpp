#include "MaintenanceTest.h"
#include "maintenance/modRestore.h"
#include "platform/sql/DatabaseFiles.h"
#include "platform/system/Paths.h"
#include "platform/widgets/FileLists.h"
#include "support/sandbox/FileRights.h"
#include "support/sandbox/WhichSystem.h"

namespace duzo::maintenance {
namespace {

/// The Archive folder holds one backup, and the live database has a client more.
class Restore : public ProgramTest {
protected:
    Restore()
    {
        BloatDatabase();
        EnsureFolder(archive);
        MakeBackup(backup, "Yesterday");
        oldRows = RowsOf(gDatabasePath);
        AddClient("Added since");
        newRows = RowsOf(gDatabasePath);
    }

    static Window Open() { return Menu("Functions", "Backup", "Restore backup"); }

    static Window RestoreListed(const QString& description)
    {
        const Window window = Open();
        const WindowGrid list = window.Grid("lstBackups");
        list.Select(list.Find("Backup", description));
        return window.Click("cmdRestore");
    }

    static Window Pick(const Window& picker, const QString& path)
    {
        Do([&] {
            picker.Control<FolderList>("Folder").SetPath(QFileInfo(path).path());
            picker.Control<FileList>("File").SelectFile(GetFileNameFromPath(path));
        });
        return picker.Click("cmdOK");
    }

    const QString archive = DatabaseArchiveFolder();
    const QString backup = archive + "/old.mdb";
    QString oldRows;
    QString newRows;
};

TEST_F(Restore, GivesExactlyTheRowsBackedUpAndCanBeUndone)
{
    RestoreListed("Yesterday");
    EXPECT_THAT(ReadMessage(), Says("Backup restored!"));
    EXPECT_TRUE(HasEnded());
    EXPECT_EQ(RowsOf(gDatabasePath), oldRows);

    // In the same second, so the new safety copy must not take the place of the one being restored.
    Launch();
    RestoreListed("Automatic backup before restoration 12/03/2025 10:30:00 AM.");
    EXPECT_THAT(ReadMessage(), Says("Backup restored!"));
    EXPECT_EQ(CountRows("Clients WHERE Display_Name = 'Added since'"), 1);
    EXPECT_THAT(FilesIn(archive),
                ElementsAre("DATA 2025-03-12 103000 (2).MDB", "DATA 2025-03-12 103000.MDB", "old.mdb"));
}

TEST_F(Restore, ListsWhatHasADescriptionAndChangesNoFile)
{
    MakeBackup(archive + "/a.MDB", "");
    WriteFileSafely(archive + "/empty.mdb", "");
    WriteFileSafely(archive + "/text.mdb", QByteArray(5000, 't'));

    const Window window = Open();
    EXPECT_THAT(window.Grid("lstBackups").Rows(), ElementsAre("", "Yesterday"));
    EXPECT_THAT(FilesIn(archive), ElementsAre("a.MDB", "empty.mdb", "old.mdb", "text.mdb"));
    EXPECT_EQ(ReadFile(archive + "/empty.mdb"), "");
    window.Click("cmdRestore");
    EXPECT_EQ(ReadMessage(), "You must select which backup you want to restore.");
}

TEST_F(Restore, TakesOnlyASoundDatabaseOtherThanTheLiveOne)
{
    WriteFileSafely(Path("letter.mdb"), QByteArray(5000, 't'));
    CopyFileSafely(backup, Path("damaged.mdb"));
    Damage(Path("damaged.mdb"));
    // Windows makes a shortcut of a link, which is a file of its own; there the name in other letters is
    // another path of the file.
    const bool onWindows = OnWindows();
    const QFileInfo live(gDatabasePath);
    const QString otherPath = onWindows ? live.dir().filePath(live.fileName().toLower()) : Path("link.mdb");
    if (!onWindows)
        QFile::link(gDatabasePath, otherPath);

    const Window window = Open();
    const Window picker = window.Click("cmdSearchOtherFile");
    for (const char* name : {"nothing", "letter.mdb"}) {
        EXPECT_EQ(Pick(picker, Path(name)).Name(), "frmSearchAPath");
        EXPECT_EQ(ReadMessage(), "You did not select a database to restore.");
    }
    EXPECT_EQ(Pick(picker, otherPath).Name(), "frmRestoreBackup");
    EXPECT_THAT(ReadMessage(), Says("is your main database file"));
    Pick(window.Click("cmdSearchOtherFile"), Path("damaged.mdb"));
    EXPECT_THAT(ReadMessage(), Says(ShownPath(Path("damaged.mdb")) + " is damaged, so it was not restored"));
    window.Click("cmdSearchOtherFile").CloseBox();
    EXPECT_EQ(RowsOf(gDatabasePath), newRows);

    Pick(window.Click("cmdSearchOtherFile"), backup);
    EXPECT_THAT(ReadMessage(), Says("Backup restored!"));
    EXPECT_EQ(RowsOf(gDatabasePath), oldRows);
}

TEST_F(Restore, KeepsAPrivateDatabaseAndItsSafetyCopyPrivateWhateverTheBackupWas)
{
    const UsualFileRights usualRights;
    MakePrivate(gDatabasePath);
    MakeReadableByAll(backup);
    RestoreListed("Yesterday");
    EXPECT_THAT(ReadMessage(), Says("Backup restored!"));
    EXPECT_EQ(RowsOf(gDatabasePath), oldRows);
    EXPECT_TRUE(IsPrivate(gDatabasePath));
    EXPECT_TRUE(IsPrivate(archive + "/DATA 2025-03-12 103000.MDB"));
}

TEST_F(Restore, ReplacesADatabaseThatWasDamagedWhileOpen)
{
    CloseDatabase();
    WriteFileSafely(gDatabasePath, QByteArray(5000, 'x'));
    RestoreListed("Yesterday");
    EXPECT_THAT(ReadMessage(), Says("Backup restored!"));
    EXPECT_EQ(RowsOf(gDatabasePath), oldRows);
}

TEST_F(Restore, ADatabaseThatWasDeletedWhileOpenIsSavedFirst)
{
    if (OnWindows())
        GTEST_SKIP() << "Windows does not let a file be deleted while it is open";
    RemoveFile(gDatabasePath);
    RestoreListed("Yesterday");
    EXPECT_THAT(ReadMessage(), Says("Backup restored!"));
    EXPECT_EQ(RowsOf(gDatabasePath), oldRows);
    EXPECT_EQ(RowsOf(archive + "/DATA 2025-03-12 103000.MDB"), newRows);
}

TEST_F(Restore, AFailureAtAnyStepLeavesTheProgramRunningOnItsDatabase)
{
    const Window window = Open().Grid("lstBackups").Select(0);
    FailEachFileStep([&] { window.Click("cmdRestore"); },
                     [&](bool failed) {
                         EXPECT_THAT(ReadMessage() + ReadError(),
                                     Says(failed ? "the disk failed" : "restored!"));
                         EXPECT_EQ(HasEnded(), !failed);
                         EXPECT_EQ(CountRows("Clients"), failed ? 5 : 4);
                         EXPECT_EQ(RowsOf(gDatabasePath), failed ? newRows : oldRows);
                         EXPECT_EQ(RowsOf(backup), oldRows);
                     });
}

TEST_F(Restore, ABackupThatHasVanishedIsNeitherRestoredNorCreated)
{
    const Window window = Open().Grid("lstBackups").Select(0);
    RemoveFile(backup);
    window.Click("cmdRestore");
    EXPECT_THAT(ReadMessage(), Says("cannot be read"));
    EXPECT_THAT(FilesIn(archive), IsEmpty());
    EXPECT_EQ(RowsOf(gDatabasePath), newRows);
}

TEST_F(Restore, AKilledRestoreLeavesTheOldDatabaseOrTheNew)
{
    MakeBackup(Path("new.mdb"), "Today");
    for (int round = 0; round < 15; ++round) {
        KillAtRandomMoment([&, count = round]() mutable {
            MakeSafetyCopy("DATA ");
            RestoreBackup(++count % 2 ? backup : Path("new.mdb"));
        });
        SettleDatabaseFile(gDatabasePath);
        ASSERT_THAT(RowsOf(gDatabasePath), testing::AnyOf(oldRows, newRows));
    }
    for (const QFileInfo& copy : QDir(archive).entryInfoList({"*.mdb"}))
        EXPECT_THAT(RowsOf(copy.filePath()), testing::AnyOf(oldRows, newRows));
}

} // namespace
} // namespace duzo::maintenance
