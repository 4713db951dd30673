#include "MaintenanceTest.h"
#include "core/BackupSettings.h"
#include "maintenance/modAutomaticBackups.h"
#include "maintenance/modRestore.h"
#include "maintenance/modTransferredClients.h"
#include "maintenance/windows/dlgSelectFile.h"
#include "maintenance/windows/modShrinker.h"
#include "platform/sql/DatabaseFiles.h"
#include "platform/system/Paths.h"
#include "platform/system/Settings.h"
#include "platform/system/Volumes.h"
#include "platform/values/Formats.h"
#include "support/sandbox/FileRights.h"
#include "support/sandbox/Links.h"

namespace duzo::maintenance {
namespace {

using enum AutomaticBackup;

class Backups : public ProgramTest {
protected:
    void Exit()
    {
        driver.answers.push_front(Yes);
        Menu("File", "Exit");
        EXPECT_TRUE(HasEnded());
    }

    /// Gives the files that an exit at this moment wrote.
    QStringList ExitAt(const QString& moment)
    {
        QDir(archive).removeRecursively();
        SetClock(Moment(moment));
        Launch();
        Exit();
        return FilesIn(archive);
    }

    static void OpenFolder(const Window& window, const QString& folder)
    {
        Do([&] { window.Control<FolderList>("Folder").SetPath(folder); });
    }

    const QString archive = ProgramArchiveFolder();
};

TEST_F(Backups, TheExitCopiesRotate)
{
    EXPECT_THAT(ExitAt("2025-03-01 10:30:00"), IsEmpty());
    EXPECT_TRUE(QFileInfo(archive).isDir());

    WriteIni(kBackupsSection, "DO_DAILY_BACKUP", "yes");
    WriteIni(kBackupsSection, "DO_WEEKLY_BACKUP", "True");
    WriteIni(kBackupsSection, "DO_MONTHLY_BACKUP", "-1");
    WriteIni(kBackupsSection, "DO_CUSTOM_BACKUP", "false");
    WriteIni(kBackupsSection, "LAST_MONTHLY_BACKUP", "no date");
    EXPECT_THAT(ExitAt("2025-03-01 17:45:00"), ElementsAre("Data1Sat.mdb", "Data24.mdb", "Data3Mar.mdb"));
    EXPECT_EQ(DescriptionOf(archive + "/Data1Sat.mdb"), "Daily backup on Saturday, 5:45:00 PM");
    EXPECT_EQ(DescriptionOf(archive + "/Data24.mdb"), "Weekly backup on 01/03/2025 5:45:00 PM");
    EXPECT_EQ(DescriptionOf(archive + "/Data3Mar.mdb"), "Monthly backup on March");
    EXPECT_EQ(ReadIni(kBackupsSection, "LAST_WEEKLY_BACKUP"), "2025/02/24");

    EXPECT_THAT(ExitAt("2025-03-02 09:00:00"), ElementsAre("Data1Sun.mdb"));
    EXPECT_THAT(ExitAt("2025-03-31 09:00:00"), ElementsAre("Data1Mon.mdb", "Data25.mdb"));
    EXPECT_THAT(ExitAt("2025-03-31 10:00:00"), ElementsAre("Data1Mon.mdb", "Data25.mdb"));
    EXPECT_THAT(ExitAt("2025-04-01 09:00:00"), ElementsAre("Data1Tue.mdb", "Data3Apr.mdb"));

    SwitchBackup(Daily, false);
    SetUserLocale(QLocale(QLocale::French, QLocale::France));
    EXPECT_THAT(ExitAt("2025-04-09 09:00:00"), ElementsAre("Data21.mdb"));
}

TEST_F(Backups, TheCustomCopyAtExitGoesWhereTheQuestionSays)
{
    SwitchBackup(Custom, true);
    AnswerNext(No);
    EXPECT_THAT(ExitAt("2025-03-05 17:45:00"), IsEmpty());
    EXPECT_EQ(LastQuestion(), "Do you want to back-up your database to " + ShownPath(archive) + "?");
    AnswerNext(Yes);
    EXPECT_THAT(ExitAt("2025-03-05 17:45:00"), ElementsAre("DATA 05-MAR-25 17.45.MDB"));

    SwitchBackup(Daily, true);
    SaveCustomBackupFolder(Path("stick/"), "/");
    AnswerNext(Yes);
    EXPECT_THAT(ExitAt("2025-03-05 17:46:00"), ElementsAre("Data1Wed.mdb"));
    EXPECT_THAT(ReadMessage(), Says("(" + ShownPath(Path("stick")) + ") for backup doesn't exist"));

    EnsureFolder(Path("stick"));
    AnswerNext(Yes);
    ExitAt("2025-03-05 17:47:00");
    EXPECT_EQ(DescriptionOf(Path("stick/DATA 05-MAR-25 17.47.MDB")),
              "Custom backup done on 05/03/2025 5:47:00 PM.");
}

TEST_F(Backups, TheFloppyDriveIsCopiedToWithoutLookingFirst)
{
    // Elsewhere than on Windows "a:" is a name like any other, of a folder that is not there.
    const bool floppy = IsFloppyDriveRoot("A:");
    SwitchBackup(Custom, true);
    for (const QString stored : {"a:\\", " A: ", "a:/"}) {
        SaveCustomBackupFolder(stored, "a:");
        AnswerNext(Yes);
        ExitAt("2025-03-05 17:45:00");
        EXPECT_EQ(ReadMessage().contains("for backup doesn't exist"), !floppy) << stored.toStdString();
        // The tests' Wine prefix has a disk in its floppy drive.
        if (floppy) {
            EXPECT_TRUE(QFile::remove("A:/DATA 05-MAR-25 17.45.MDB")) << stored.toStdString();
        }
    }
}

TEST_F(Backups, AFailedExitCopyIsReportedKeepsTheEarlierOneAndStaysDue)
{
    SwitchBackup(Weekly, true);
    const QString weekly = archive + "/Data22.mdb";
    EnsureFolder(archive);
    MakeBackup(weekly, "Last month");
    const QByteArray earlier = ReadFile(weekly);
    BloatDatabase();
    const QString rows = RowsOf(gDatabasePath);

    FailEachFileStep([this] { Exit(); },
                     [&](bool failed) {
                         EXPECT_EQ(ReadError().contains("the disk failed"), failed);
                         EXPECT_EQ(RowsOf(gDatabasePath), rows);
                         EXPECT_THAT(FilesIn(archive), ElementsAre("Data22.mdb"));
                         const bool copied = RowsOf(weekly) == rows;
                         const bool noted = !ReadIni(kBackupsSection, "LAST_WEEKLY_BACKUP").isEmpty();
                         EXPECT_TRUE(copied || (ReadFile(weekly) == earlier && !noted));
                         EXPECT_TRUE(failed || (copied && noted));

                         WriteFileSafely(weekly, earlier);
                         WriteIni(kBackupsSection, "LAST_WEEKLY_BACKUP", "");
                         Launch();
                     });
}

TEST_F(Backups, ADatabaseInUseElsewhereIsMentionedOnce)
{
    SwitchBackup(Daily, true);
    SwitchBackup(Monthly, true);
    ExecuteSQL("PRAGMA busy_timeout = 0");
    Database other(gDatabasePath, Database::Mode::ReadWrite);
    other.Execute("BEGIN EXCLUSIVE");
    Exit();
    EXPECT_THAT(ReadMessage(), Says("open by another program"));
    EXPECT_THAT(FilesIn(archive), IsEmpty());
}

TEST_F(Backups, AKilledBackupLeavesTheDatabaseAndTheCopyWhole)
{
    BloatDatabase();
    const QString rows = RowsOf(gDatabasePath);
    MakeBackup(Path("copy.mdb"), "First");
    for (int round = 0; round < 15; ++round) {
        KillAtRandomMoment(
            [&, count = 0]() mutable { MakeBackup(Path("copy.mdb"), QString::number(++count)); });
        SettleDatabaseFile(gDatabasePath);
        ASSERT_EQ(RowsOf(gDatabasePath), rows);
        ASSERT_EQ(RowsOf(Path("copy.mdb")), rows);
    }
}

TEST_F(Backups, NoJournalSpoilsACopy)
{
    BloatDatabase();
    const QString copy = Path("copy.mdb");
    CopyLiveDatabase(copy);
    ExecuteSQL("UPDATE Clients SET Notes = REPLACE(Notes, 'x', 'y')");
    const QString rows = RowsOf(gDatabasePath);
    CloseDatabase();
    DieInTheMiddleOfAChange(gDatabasePath);
    DieInTheMiddleOfAChange(copy);

    CopyLiveDatabase(copy);
    SettleDatabaseFile(copy);
    EXPECT_EQ(RowsOf(copy), rows);
}

TEST_F(Backups, ADatabaseWhoseDiskTakesNothingMoreCanBeBackedUpElsewhere)
{
    const UsualFileRights usualRights;
    MakePrivate(gDatabasePath);
    AddClient("Ng");
    EnsureFolder(Path("stick"));
    const Replacement noChange = RefuseStatement("UPDATE ON infSystem");
    const Replacement noSettings = BeforeFileStep.Replace([](FileStep step, const QString& path) {
        if (step == FileStep::Write && path.endsWith("k1.ini"))
            throw Failure("No space left.");
    });

    const Window window = Menu("Functions", "Backup", "Create custom backup");
    EXPECT_THAT(ReadMessage(), Says("No space left."));
    OpenFolder(window, Path("stick"));
    EXPECT_THAT(ReadMessage(), Says("will not be remembered"));
    AnswerNext(Yes);
    window.Type("txtFilename", "rescue").Click("cmdCreateBackup");
    EXPECT_EQ(ReadMessage(), "Backup successfully created.");
    EXPECT_EQ(RowsOf(Path("stick/RESCUE.MDB")), RowsOf(gDatabasePath));
    EXPECT_THAT(DescriptionOf(Path("stick/RESCUE.MDB")), Says("Custom backup done on"));
    EXPECT_TRUE(IsPrivate(Path("stick/RESCUE.MDB")));
}

TEST_F(Backups, TheSettingsAreStoredAtOnce)
{
    Window settings = Menu("Functions", "Backup", "Automatic backups");
    EXPECT_EQ(settings.Text("lblPath"), ShownPath(archive));
    EXPECT_EQ(CustomBackupFolder(), archive);
    EXPECT_EQ(ReadIni(kBackupsSection, "DO_CUSTOM_BACKUP"), "0");
    settings.Tick("chkWeeklyBackup").Tick("chkDailyBackup").Tick("chkDailyBackup", false);
    EXPECT_TRUE(IsSwitchedOn(Weekly));
    EXPECT_FALSE(IsSwitchedOn(Daily));

    OpenFolder(settings, gDatabaseFolder);
    EXPECT_THAT(ReadMessage(), Says("WARNING: This is the folder of your main database."));
    EXPECT_EQ(CustomBackupFolder(), gDatabaseFolder);
    settings.Click("cmdClose");

    SaveCustomBackupFolder(Path("unplugged"), "/");
    settings = Menu("Functions", "Backup", "Automatic backups");
    EXPECT_TRUE(settings.IsTicked("chkWeeklyBackup"));
    EXPECT_EQ(settings.Text("lblPath"), ShownPath(Path("unplugged")));
    EXPECT_EQ(CustomBackupFolder(), Path("unplugged"));
}

TEST_F(Backups, AVolumeUnpluggedSinceItWasListedCannotBeChosen)
{
    const Window settings = Menu("Functions", "Backup", "Automatic backups");
    auto& drives = settings.Control<DriveList>("Drive");
    Do([&] {
        drives.addItem("/media/gone", "/media/gone");
        drives.setCurrentIndex(drives.count() - 1);
    });
    EXPECT_EQ(ReadMessage(),
              "That drive isn't available!\n\nPlease make sure that the drive is existing or a "
              "diskette is inserted in the drive.");
    // Both lists go back to the system's own drive, C: on Windows, and it is stored as the choice.
    EXPECT_EQ(drives.Drive(), QDir::rootPath());
    EXPECT_EQ(settings.Control<FolderList>("Folder").Path(), QDir::rootPath());
    EXPECT_EQ(settings.Text("lblPath"), ShownPath(QDir::rootPath()));
    EXPECT_EQ(CustomBackupFolder(), QDir::rootPath());
}

TEST_F(Backups, AFloppyDriveWithoutItsDiskSendsBothListsBackToTheSystemsDrive)
{
    if (!IsFloppyDriveRoot("A:"))
        GTEST_SKIP()
            << "Only Windows has floppy drives by letter; a volume unplugged since it was listed goes "
               "the same road on every system";
    const Window settings = Menu("Functions", "Backup", "Automatic backups");
    auto& drives = settings.Control<DriveList>("Drive");
    const int empty = drives.findData("B:/");
    ASSERT_NE(empty, -1) << "The tests' Wine prefix has a floppy drive B: without its disk";
    Do([&] { drives.setCurrentIndex(empty); });
    EXPECT_THAT(ReadMessage(), Says("That drive isn't available!"));
    EXPECT_EQ(drives.Drive(), QDir::rootPath());
    EXPECT_EQ(settings.Text("lblPath"), ShownPath(QDir::rootPath()));
    EXPECT_EQ(CustomBackupFolder(), QDir::rootPath());
}

TEST_F(Backups, EveryChooserStoresItsFolderButOnlySomeWarnOfTheDatabasesOwn)
{
    const QString database = gDatabaseFolder;
    const QString stick = Path("stick");
    EnsureFolder(stick);
    const auto choose = [&](const Window& window, bool warns) {
        for (const QString& folder : {stick, database}) {
            SaveCustomBackupFolder(Path("unplugged"), "/");
            OpenFolder(window, folder);
            EXPECT_EQ(ReadMessage().startsWith("WARNING: This is the folder of your main database."),
                      warns && folder == database);
            EXPECT_EQ(CustomBackupFolder(), folder);
        }
    };

    SaveFlagSetting("Form", "Show DB Selection", true);
    const Window startUp = Launch();
    ASSERT_EQ(startUp.Name(), "frmSelectDatabaseToAccess");
    choose(startUp, false);
    startUp.Click("cmdOK");
    choose(Menu("Functions", "Create new database of all transferred clients"), false);
    choose(Do(dlgSelectFile::Show_Your_Self), true);
}

TEST_F(Backups, TheFileDialogShowsThePathOfTheFileClicked)
{
    EnsureFolder(archive);
    MakeBackup(archive + "/one.MDB", "One");
    const Window dialog = Do(dlgSelectFile::Show_Your_Self);
    OpenFolder(dialog, archive);
    Do([&] { dialog.Control<FileList>("File").SelectFile("one.mdb"); });
    EXPECT_EQ(dialog.Text("lblPath"), ShownPath(archive + "/one.MDB"));
}

TEST_F(Backups, ACustomBackupThatTheDiskHasNoRoomForIsNotAnnounced)
{
    if (const char* why = WhyNoDiskCanBeFilled())
        GTEST_SKIP() << why << "; a failure of each file step of a custom backup is tested in its place";
    BloatDatabase();
    const FillableDisk disk;
    const Window window = Menu("Functions", "Backup", "Create custom backup");
    OpenFolder(window, disk.Folder());
    {
        const Replacement fullDisk = disk.LeaveRoom(1'500'000);
        AnswerNext(Yes);
        window.Click("cmdCreateBackup");
    }
    EXPECT_THAT(ReadError(), Says("could not be written: " + FillableDisk::NoRoomText()));
    EXPECT_THAT(FilesIn(disk.Folder()), IsEmpty());
}

TEST_F(Backups, ACustomBackupIsAnnouncedOnlyOnceItIsThere)
{
    BloatDatabase();
    const QString copy = archive + "/KJBACKUP WEDNESDAY 12-03-2025.MDB";
    const Window window = Menu("Functions", "Backup", "Create custom backup");
    EXPECT_EQ(CustomBackupFolder(), archive);
    const auto create = [&] {
        AnswerNext(Yes);
        window.Click("cmdCreateBackup");
    };
    FailEachFileStep(create, [&](bool failed) {
        EXPECT_EQ(ReadError().isEmpty(), !failed);
        EXPECT_EQ(ReadMessage(), failed ? "" : "Backup successfully created.");
        EXPECT_EQ(FilesIn(archive).size(), failed ? 0 : 1);
        EXPECT_EQ(CountRows("Clients"), 4);
    });
    EXPECT_EQ(RowsOf(copy), RowsOf(gDatabasePath));

    QDir(archive).removeRecursively();
    EnsureFolder(Path("gone"));
    OpenFolder(window, Path("gone"));
    QDir().rmdir(Path("gone"));
    create();
    EXPECT_THAT(ReadMessage(), Says("for backup doesn't exist"));
}

TEST_F(Backups, NoNameReachesTheLiveDatabase)
{
    AddClient("Ng");
    const QString rows = RowsOf(gDatabasePath);
    EnsureFolder(Path("other"));
    const FolderLink otherName(gDatabaseFolder, Path("other/Archive"));

    const auto tryNames = [&](const Window& window) {
        for (const QString& name :
             QStringList{"", "../DATA", "..\\DATA", QString(252, u'x'), "a:b", "con", "Nul "}) {
            window.Type("txtFilename", name).Click("cmdCreateBackup");
            EXPECT_EQ(ReadMessage(), "Please enter a valid filename.") << name;
        }
        AnswerNext(Yes);
        window.Type("txtFilename", "data").Click("cmdCreateBackup");
        EXPECT_THAT(ReadMessage(),
                    Says(ShownPath(Path("other/Archive/DATA.MDB")) + " is your main database file"));
        EXPECT_EQ(RowsOf(gDatabasePath), rows);
        window.Click("cmdClose");
    };

    const Window transferred = Menu("Functions", "Create new database of all transferred clients");
    OpenFolder(transferred, Path("other"));
    tryNames(transferred);

    const Window custom = Menu("Functions", "Backup", "Create custom backup");
    OpenFolder(custom, Path("other/Archive"));
    EXPECT_THAT(ReadMessage(), Says("WARNING"));
    tryNames(custom);
}

TEST_F(Backups, TheDatabaseOfTransferredClientsHoldsNoTraceOfOthers)
{
    const UsualFileRights usualRights;
    MakePrivate(gDatabasePath);
    const ClientID stays = AddClient("Zebedee Stays");
    AddClient("Zebedee Nostatus", {{"Status", std::nullopt}});
    const ClientID goes = AddSite("Goes", stays, {{"Status", "TRANSFERRED"}, {"Account_Balance", 5_dollars}});
    for (const ClientID client : {stays, goes}) {
        InsertRow("Client_Services",
                  {{"Client_ID", client}, {"Notes", client == stays ? "Zebedee's dog" : "Gate"}});
        AddPayment(client, 5_dollars, {AddDoneJob(client, "2025-03-04", 5_dollars, {{"Notes", "Zebedee"}})});
    }
    InsertRow("Suppliers", {{"Supplier_Name", "Mowers"}});
    const QString rows = RowsOf(gDatabasePath);

    const Window window = Menu("Functions", "Create new database of all transferred clients");
    OpenFolder(window, Path());
    const QString file = Path("Archive/DATAOFTRANSFERRED.MDB");
    const QString created =
        ShownPath(Path("Archive/DataOfTransferred.mdb")) + " has successfully been created.";
    FailEachFileStep(
        [&] {
            AnswerNext(Yes);
            window.Click("cmdCreateBackup");
        },
        [&](bool failed) {
            EXPECT_EQ(ReadError().isEmpty(), !failed);
            EXPECT_EQ(LastQuestion(),
                      "Do you want to create a new database with all the transferred clients to " +
                          ShownPath(Path("Archive")) + "?");
            EXPECT_EQ(ReadMessage() == created, !failed);
            EXPECT_EQ(FilesIn(Path("Archive")).size(), failed ? 0 : 1);
            EXPECT_EQ(RowsOf(gDatabasePath), rows);
        });
    window.Click("cmdClose");

    EXPECT_FALSE(ReadFile(file).contains("Zebedee"));
    EXPECT_THAT(DescriptionOf(file), Says("Transferred clients only"));
    EXPECT_TRUE(IsPrivate(file));
    OpenDatabase(file);
    EXPECT_EQ(Stored("SELECT Billing_Client_ID FROM Clients WHERE Client_ID = ?", goes).As<ClientID>(),
              stays);
    EXPECT_THAT(Texts("SELECT Notes FROM Client_Services"), ElementsAre("Gate"));
    EXPECT_EQ(CountRows("Diary") + CountRows("Payments"), 0);
    EXPECT_EQ(CountRows("Suppliers"), 1);
}

TEST_F(Backups, EveryCopyOfTheDatabaseIsReadByNoMoreThanTheDatabase)
{
    const UsualFileRights usualRights;
    AddClient("Goes", {{"Status", "TRANSFERRED"}});
    const auto newest = [](const QString& folder) {
        QDir files(folder, {}, QDir::Time, QDir::Files);
        return files.filePath(files.entryList().value(0));
    };
    // The restore last, which puts a copy in the database's own place.
    const std::vector<std::pair<std::string, std::function<QString()>>> roads{
        {"a backup",
         [&] {
             MakeBackup(Path("backup.mdb"), "Kept");
             return Path("backup.mdb");
         }},
        {"a backup of a database that takes no change",
         [&] {
             const Replacement noChange = RefuseStatement("UPDATE ON infSystem");
             MakeBackup(Path("compacted backup.mdb"), "Kept");
             return Path("compacted backup.mdb");
         }},
        {"the database of transferred clients",
         [&] {
             CreateDatabaseOfTransferred(Path("transferred.mdb"));
             return Path("transferred.mdb");
         }},
        {"the compacted copy to upload",
         [&] {
             const std::optional<QString> compacted = CompactDatabase();
             EXPECT_THAT(ReadMessage(), Says("A backup of your database has been created"));
             EXPECT_THAT(ReadMessage(), Says("File to be uploaded"));
             return compacted.value_or("none");
         }},
        {"the safety copy before a restore",
         [&] {
             QDir(DatabaseArchiveFolder()).removeRecursively();
             MakeSafetyCopy("DATA ");
             return newest(DatabaseArchiveFolder());
         }},
        {"the restored database", [&] {
             RestoreBackup(Path("backup.mdb"));
             return gDatabasePath;
         }}};
    for (const int mode : {0600, 0640, 0644}) {
        OpenDatabase(gDatabasePath);
        GiveReaders(gDatabasePath, mode);
        const QStringList readers = ReadersOf(gDatabasePath);
        for (const char* earlier : {"backup.mdb", "compacted backup.mdb", "transferred.mdb"})
            RemoveFile(Path(earlier));
        for (const auto& [road, make] : roads)
            EXPECT_EQ(ReadersOf(make()), readers)
                << road << ", from a database of mode 0" << QString::number(mode, 8).toStdString();
    }
}

} // namespace
} // namespace duzo::maintenance
