#include "platform/system/DataSources.h"
#include "platform/system/Files.h"
#include "platform/system/Paths.h"
#include "support/driver/Driver.h"
#include "support/faults/FileFaults.h"
#include "support/sandbox/FileRights.h"
#include "utilities/shrinker/modCompactor.h"
#include "utilities/shrinker/windows/frmShrinkMendTool.h"

namespace duzo::utilities {
namespace {

using testing::ElementsAre;

/// The main program has last used Shop/mine.mdb, and has ended.
class Shrinker : public WindowTest {
protected:
    Shrinker()
    {
        EnsureFolder(Path("Shop"));
        CreateDatabase(database);
        OpenDatabase(database);
        BloatDatabase();
        ReleaseDatabase();
        rows = RowsOf(database);
        window = Do([] { frmShrinkMendTool().ShowModal(); });
    }

    ~Shrinker() override { ReleaseDatabase(); }

    QString Start()
    {
        window.Click("cmdStart");
        return ReadMessage();
    }

    QStringList Files() { return QDir(Path("Shop")).entryList(QDir::Files, QDir::Name); }

    const QString database = Path("Shop/mine.mdb");
    QString rows;
    Window window{nullptr};
};

TEST_F(Shrinker, CompactsTheDatabaseLastOpenedAndOverwritesNoBackup)
{
    const UsualFileRights usualRights;
    MakePrivate(database);
    const QByteArray before = ReadFile(database);
    SetClock(Moment("2025-03-03 14:05:00"));
    EXPECT_EQ(window.Text("txtPath"), ShownPath(Path("Shop/MINE.MDB")));
    EXPECT_EQ(Start(), "Done.");
    EXPECT_EQ(Start(), "Done.");

    EXPECT_THAT(Files(), ElementsAre("CompData.MDB", "DATABeforeCompact 03-Mar 02.05PM (2).mdb",
                                     "DATABeforeCompact 03-Mar 02.05PM.mdb", "mine.mdb"));
    EXPECT_TRUE(ReadFile(Path("Shop/DATABeforeCompact 03-Mar 02.05PM.mdb")) == before);
    EXPECT_LT(QFileInfo(database).size(), before.size() * 2 / 3);
    EXPECT_EQ(RowsOf(database), rows);
    for (const QString& file : Files())
        EXPECT_TRUE(IsPrivate(Path("Shop/" + file))) << file;

    RememberDataSource(Path("Shop/CompData.MDB"));
    window.Pick("cboTDS", "TDS2").Pick("cboTDS", "TDS");
    EXPECT_EQ(Start(), "Done.");
    EXPECT_EQ(RowsOf(Path("Shop/CompData.MDB")), rows);

    Database(Path("Shop/CompData.MDB"), Database::Mode::ReadWrite).Execute("UPDATE Clients SET Map = 'B4'");
    const QString workedIn = RowsOf(Path("Shop/CompData.MDB"));
    window.Pick("cboTDS", "TDS2");
    EXPECT_EQ(Start(), "Done.");
    EXPECT_EQ(RowsOf(Path("Shop/CompData.MDB")), workedIn);
}

TEST_F(Shrinker, EveryFileThatItWritesIsReadByNoMoreThanTheDatabase)
{
    const UsualFileRights usualRights;
    for (const int mode : {0600, 0640, 0644}) {
        GiveReaders(database, mode);
        const QStringList readers = ReadersOf(database);
        EXPECT_EQ(Start(), "Done.");
        for (const QString& file : Files()) {
            EXPECT_EQ(ReadersOf(Path("Shop/" + file)), readers)
                << file.toStdString() << ", from a database of mode 0"
                << QString::number(mode, 8).toStdString();
            if (file != "mine.mdb")
                RemoveFile(Path("Shop/" + file));
        }
    }
}

TEST_F(Shrinker, TheDataSourcesAreTheTenLatestDatabases)
{
    EXPECT_FALSE(window.Pick("cboTDS", "TDS2").IsEnabled("cmdStart"));
    EXPECT_EQ(window.Text("txtPath"), "");
    EXPECT_TRUE(window.Pick("cboTDS", "TDS").IsEnabled("cmdStart"));

    for (const QChar name : QString("abcdefghijkee"))
        RememberDataSource(name);
    QString files;
    for (const QString& name : window.Items("cboTDS"))
        files += DataSourceFile(name);
    EXPECT_EQ(files, "ekjihgfdcb");
}

TEST_F(Shrinker, LeavesAnOpenOrDamagedDatabaseUntouched)
{
    OpenDatabase(database);
    EXPECT_TRUE(Start().contains(ShownPath(database) + " is in use."));
    ReleaseDatabase();
    EXPECT_THAT(Files(), ElementsAre("mine.mdb"));

    Damage(database);
    for (const QByteArray& damaged : {ReadFile(database), QByteArray(5000, 'x')}) {
        WriteFileSafely(database, damaged);
        EXPECT_TRUE(Start().contains("compacting cannot repair it"));
        EXPECT_TRUE(ReadFile(database) == damaged);
    }
}

TEST_F(Shrinker, AFullDiskLeavesTheDatabaseAsItWas)
{
    if (const char* why = WhyNoDiskCanBeFilled())
        GTEST_SKIP() << why << "; a failure of each of the compactor's file steps is tested in its place";
    const FillableDisk disk;
    const QString onDisk = disk.Folder() + "/mine.mdb";
    CopyFileSafely(database, onDisk);
    RememberDataSource(onDisk);
    window.Pick("cboTDS", "TDS2").Pick("cboTDS", "TDS");
    const QByteArray before = ReadFile(onDisk);
    {
        // Room for the backup, but none for what the database engine writes.
        Replacement fullDisk;
        const Replacement steps = BeforeFileStep.Replace([&](FileStep step, const QString& path) {
            if (step == FileStep::Create && path.endsWith("CompData.MDB"))
                fullDisk = disk.LeaveRoom(500'000);
        });
        EXPECT_TRUE(Start().startsWith("Error: "));
    }
    EXPECT_TRUE(ReadFile(onDisk) == before);
    EXPECT_THAT(QDir(disk.Folder()).entryList(QDir::Files).filter(".tmp"), testing::IsEmpty());
}

TEST_F(Shrinker, AFailureAtAnyStepLeavesTheDatabaseAsItWas)
{
    const QByteArray before = ReadFile(database);
    FailEachFileStep([this] { window.Click("cmdStart"); },
                     [&](bool failed) {
                         EXPECT_TRUE(ReadMessage().startsWith(failed ? "Error: " : "Done."));
                         EXPECT_EQ(ReadFile(database) == before, failed);
                         EXPECT_THAT(Files().filter(".tmp"), testing::IsEmpty());
                     });
}

TEST_F(Shrinker, AKilledRunLeavesEveryFileWhole)
{
    for (int round = 0; round < 15; ++round)
        KillAtRandomMoment([this] { CompactInPlace(database); });
    for (const QFileInfo& file : QDir(Path("Shop")).entryInfoList({"*.mdb"}))
        EXPECT_EQ(RowsOf(file.filePath()), rows) << file.fileName();
}

TEST_F(Shrinker, AChangeThatTheMainProgramDiedInIsUndoneFirst)
{
    DieInTheMiddleOfAChange(database);
    ASSERT_THAT(Files(), ElementsAre("mine.mdb", "mine.mdb-journal"));

    EXPECT_EQ(Start(), "Done.");
    for (const QString& file : Files())
        EXPECT_EQ(RowsOf(Path("Shop/" + file)), rows) << file;
}

} // namespace
} // namespace duzo::utilities
