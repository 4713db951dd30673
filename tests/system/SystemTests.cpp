#include "platform/system/Files.h"
#include "platform/system/Folders.h"
#include "platform/system/IniFile.h"
#include "platform/system/Paths.h"
#include "platform/system/Programs.h"
#include "platform/system/Settings.h"
#include "platform/system/Summons.h"
#include "platform/system/Volumes.h"
#include "platform/values/Failure.h"
#include "support/sandbox/FileRights.h"
#include "support/sandbox/Sandbox.h"
#include "support/sandbox/WhichSystem.h"

#include <QCoreApplication>
#include <QTest>
#include <QThread>

#include <thread>

namespace duzo {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using System = SandboxTest;

TEST_F(System, ACopyThatFailsAtAnyStepLeavesTheEarlierFileAndNoOther)
{
    WriteFileSafely(Path("new"), QByteArray(3'000'000, 'n'));
    WriteFileSafely(Path("target"), "earlier");
    for (const FileStep failing :
         {FileStep::Read, FileStep::Create, FileStep::Write, FileStep::Flush, FileStep::Rename}) {
        {
            const auto fault = BeforeFileStep.Replace([failing](FileStep step, const QString&) {
                if (step == failing)
                    throw Failure("No space left on device");
            });
            EXPECT_THROW(CopyFileSafely(Path("new"), Path("target")), Failure);
        }
        EXPECT_EQ(ReadFile(Path("target")), "earlier");
        EXPECT_EQ(QDir(Path()).entryList(QDir::Files), (QStringList{"new", "target"}));
    }
    CopyFileSafely(Path("new"), Path("target"));
    EXPECT_TRUE(ReadFile(Path("target")) == ReadFile(Path("new")));
}

TEST_F(System, AnIniFileKeepsWhatAPersonWroteInIt)
{
    WriteFileSafely(Path("a.ini"), "; note\r\n[Server]\r\nPassword = a=b;c,\\d\r\n[Other]\r\nName=x\r\n");
    const IniFile file(Path("a.ini"));
    EXPECT_EQ(file.Read("SERVER", "password"), "a=b;c,\\d");
    EXPECT_EQ(file.Read("Server", "Name", "none"), "none");

    file.Write("server", "Name", "y");
    file.Write("New", "Key", "1");
    file.Remove("Other", "name");
    EXPECT_THROW(file.Write("New", "Key", "1\n[Server]"), Failure);

    EXPECT_EQ(ReadFile(file.Path()),
              "; note\n[Server]\nPassword = a=b;c,\\d\nName=y\n[Other]\n[New]\nKey=1\n");
    EXPECT_TRUE(ReadersOfFile(file.Path()).IsOwnerOnly());
}

TEST_F(System, AFileForItsOwnerAloneIsPrivateFromTheStart)
{
    WriteFileSafely(Path("kj.ini"), "[XRV4NET]\n", Readers::OwnerOnly());
    WriteFileSafely(Path("k1.ini"), "[BACKUPS]\n");
    EXPECT_TRUE(ReadersOfFile(Path("kj.ini")).IsOwnerOnly());
    EXPECT_FALSE(ReadersOfFile(Path("k1.ini")).IsOwnerOnly());
    EXPECT_FALSE(OthersHaveRights(Path("kj.ini")));
    EXPECT_TRUE(OthersHaveRights(Path("k1.ini")));
    ASSERT_TRUE(KeepToOwner(Path("k1.ini")));
    EXPECT_TRUE(ReadersOfFile(Path("k1.ini")).IsOwnerOnly());

    if (UnderWine())
        GTEST_SKIP()
            << "Wine 8 keeps no access list, not even in an extended attribute, only the Unix mode that it "
               "makes of one, and shows a list made of that mode, with an entry for the system and no mark "
               "against inheritance; that nobody else has a right to either file is checked above";
    for (const char* file : {"kj.ini", "k1.ini"})
        EXPECT_EQ(RightsOf(Path(file)), RightsOfAPrivateFile()) << file;
}

TEST_F(System, ACopyHasItsSourcesWholeAccessListAsItsOwn)
{
    if (!OnWindows())
        GTEST_SKIP()
            << "Only Windows keeps a file's rights as an access list, which a file may inherit from its "
               "folder; here a copy keeps its source's mode, which "
               "Databases.ACopyIsReadByNoMoreThanItsSourceAndByItsOwnerAloneWhereAPrivateFileWas checks "
               "on every road of copies";
    // Descriptors made in memory: Wine marks no entry of a file's as inherited. The user is of no machine
    // here, for the copy is made for whoever is named.
    const QString user = "S-1-5-21-1111111111-2222222222-3333333333-1001";
    const struct {
        const char* what;
        QString source;
        QString copy;
        bool isSourcePrivate;
        bool isCopyPrivate;
    } cases[] = {
        {"all inherited, as in the program's folder", "D:AI(A;ID;FA;;;SY)(A;ID;FA;;;BA)(A;ID;FA;;;%1)",
         "D:P(A;;FA;;;SY)(A;;FA;;;BA)(A;;FA;;;%1)", false, false},
        {"all inherited, by the user and the system alone", "D:AI(A;ID;FA;;;SY)(A;ID;FA;;;%1)",
         "D:P(A;;FA;;;SY)(A;;FA;;;%1)", true, true},
        {"inherited from a data drive's root, which grants the user nothing by name",
         "D:AI(A;ID;FA;;;BA)(A;ID;FA;;;SY)(A;ID;0x1301bf;;;AU)(A;ID;FR;;;BU)",
         "D:P(A;;FA;;;%1)(A;;FA;;;BA)(A;;FA;;;SY)(A;;0x1301bf;;;AU)(A;;FR;;;BU)", false, false},
        {"its own and inherited", "D:AI(A;;FR;;;BU)(A;ID;FA;;;SY)(A;ID;FA;;;%1)",
         "D:P(A;;FR;;;BU)(A;;FA;;;SY)(A;;FA;;;%1)", false, false},
        {"an inherited refusal after an entry of its own that grants",
         "D:AI(A;;FA;;;%1)(A;;FR;;;BU)(D;ID;FR;;;BG)(A;ID;FR;;;WD)",
         "D:P(A;;FA;;;%1)(A;;FR;;;BU)(D;;FR;;;BG)(A;;FR;;;WD)", false, false},
        {"a refusal ahead of the user's rights", "D:AI(D;;SD;;;WD)(A;ID;FA;;;SY)(A;ID;FA;;;%1)",
         "D:P(A;;FA;;;%1)(D;;SD;;;WD)(A;;FA;;;SY)(A;;FA;;;%1)", true, true},
        {"entries that pass rights on", "D:AI(A;OICIIO;GA;;;CO)(A;OICI;FA;;;%1)(A;OICIID;FR;;;BU)",
         "D:P(A;;FA;;;%1)(A;;FR;;;BU)", false, false},
        {"an empty list", "D:", "D:P(A;;FA;;;%1)", true, true},
        {"a list that lets everybody in", "D:NO_ACCESS_CONTROL", "D:P(A;;FA;;;%1)", false, true},
        {"no list at all", "O:BA", "D:P(A;;FA;;;%1)", false, true},
        {"a descriptor that cannot be read", "unreadable", "D:P(A;;FA;;;%1)", false, true},
    };
    const auto ofTheUser = [&user](QString list) { return list.replace("%1", user); };
    for (const auto& [what, source, copy, isSourcePrivate, isCopyPrivate] : cases) {
        const QString made = AccessListOfACopy(ofTheUser(source), user);
        EXPECT_EQ(made, ofTheUser(copy)) << what;
        EXPECT_EQ(IsPrivateForTheUser(ofTheUser(source), user), isSourcePrivate) << what;
        EXPECT_EQ(IsPrivateForTheUser(made, user), isCopyPrivate) << what;
    }
}

TEST_F(System, AFileThatIsNotThereHasTheUsualReadersAndOneWhoseRightsCannotBeReadItsOwnerAlone)
{
    // Asked of a target that may not be there yet, and of none at all.
    for (const QString& missing : {Path("missing.db"), Path("missing/file.db"), QString()})
        EXPECT_FALSE(ReadersOfFile(missing).IsOwnerOnly()) << missing.toStdString();

    if (OnWindows())
        GTEST_SKIP()
            << "Wine makes no symbolic link, and Windows lets a program make no file whose rights it "
               "cannot read; ACopyHasItsSourcesWholeAccessListAsItsOwn tries a descriptor that cannot "
               "be read";
    // Whose rights no user can read, not even root.
    ASSERT_TRUE(QFile::link("loop.db", Path("loop.db")));
    EXPECT_TRUE(ReadersOfFile(Path("loop.db")).IsOwnerOnly());
}

TEST_F(System, AFileThatAnotherProgramHoldsOpenIsReplacedOnlyOnceItIsLetGo)
{
    WriteFileSafely(Path("kj.ini"), "earlier");
    QFile held(Path("kj.ini"));
    ASSERT_TRUE(held.open(QIODevice::ReadOnly));
    if (!OnWindows()) {
        // Elsewhere a file that is open is no obstacle: its holder reads on in the earlier one.
        WriteFileSafely(Path("kj.ini"), "later");
        EXPECT_EQ(held.readAll(), "earlier");
        EXPECT_EQ(ReadFile(Path("kj.ini")), "later");
        return;
    }

    try {
        WriteFileSafely(Path("kj.ini"), "later");
        ADD_FAILURE() << "A file in use was replaced.";
    } catch (const Failure& failure) {
        EXPECT_THAT(failure.what(), HasSubstr("another program"));
    }
    EXPECT_EQ(ReadFile(Path("kj.ini")), "earlier");
    EXPECT_EQ(QDir(Path()).entryList(QDir::Files), QStringList{"kj.ini"});

    // A holder that lets go within moments is waited for.
    std::thread letGo([&held] {
        std::this_thread::sleep_for(300ms);
        held.close();
    });
    WriteFileSafely(Path("kj.ini"), "later");
    letGo.join();
    EXPECT_EQ(ReadFile(Path("kj.ini")), "later");
}

TEST_F(System, TheSettingsAreKeptWhereTheSystemKeepsThem)
{
    SaveSetting("Email", "SMTP Server", "mail.example.com");
    EXPECT_EQ(GetSetting("Email", "SMTP Server"), "mail.example.com");

    const QString file = SettingsFolder() + "/Kestro's Duzo.conf";
    if (!OnWindows()) {
        EXPECT_EQ(ReadFile(file), "[Email]\nSMTP%20Server=mail.example.com\n");
        return;
    }
    // In the registry, a key for the section and the setting as text, and no file at all.
    const QSettings store = SettingsStore();
    EXPECT_EQ(store.format(), QSettings::NativeFormat);
    EXPECT_THAT(store.fileName().toStdString(), HasSubstr("HKEY_CURRENT_USER\\Software\\"));
    EXPECT_TRUE(store.childGroups().contains("Email"));
    EXPECT_EQ(store.value("Email/SMTP Server").typeId(), QMetaType::QString);
    EXPECT_FALSE(QFileInfo::exists(file));
}

TEST_F(System, TheDrivesAreThoseThatTheSystemReports)
{
    const std::vector<Volume> volumes = MountedVolumes();
    const QString home = VolumeRootOf(Path(), volumes);
    EXPECT_TRUE(std::ranges::find(volumes, home, &Volume::root) != volumes.end()) << home.toStdString();
    EXPECT_TRUE(FactsOfVolume(home));
    EXPECT_TRUE(IsVolumeReady(home));
    EXPECT_NE(KindOfDrive(home), DriveKind::NoRootFolder);
    const auto space = SpaceOnVolume(Path("not made yet/data.mdb"));
    ASSERT_TRUE(space);
    EXPECT_GT(space->total, 0);
    EXPECT_LE(space->free, space->total);

    if (!OnWindows()) {
        EXPECT_EQ(VolumeRootOf("/no such folder/data.mdb", {{"/"}, {"/media/stick"}}), "/");
        EXPECT_EQ(VolumeRootOf("/media/stick/Backups", {{"/"}, {"/media/stick"}}), "/media/stick");
        return;
    }
    EXPECT_TRUE(std::ranges::find(volumes, "C:/", &Volume::root) != volumes.end());
    EXPECT_EQ(KindOfDrive("C:/"), DriveKind::Fixed);
    // A drive that is not there now is still the one that the path names.
    EXPECT_EQ(VolumeRootOf("q:/Backups/data.mdb", volumes), "Q:/");
    EXPECT_EQ(VolumeRootOf("//office/share/Backups/data.mdb", volumes), "//office/share/");
}

TEST_F(System, AFloppyDriveAndANetworkDriveAreListedAsWhatTheyAre)
{
    if (!OnWindows())
        GTEST_SKIP() << "Linux has no drive letters; a volume unplugged since it was listed is tried by the "
                        "backup windows' tests";
    const std::vector<Volume> volumes = MountedVolumes();
    const auto listed = [&volumes](const QString& root) {
        return std::ranges::find(volumes, root, &Volume::root) != volumes.end();
    };
    ASSERT_TRUE(listed("A:/")) << "The tests' Wine prefix has floppy drives A: and B: and a network drive N:";
    EXPECT_TRUE(IsVolumeReady("A:/"));
    // B: has no disk, and yet is listed.
    EXPECT_TRUE(listed("B:/"));
    EXPECT_FALSE(IsVolumeReady("B:/"));
    EXPECT_EQ(KindOfDrive("A:/"), DriveKind::Removable);
    ASSERT_TRUE(listed("N:/"));
    EXPECT_EQ(KindOfDrive("N:/"), DriveKind::Network);
    EXPECT_EQ(VolumeRootOf("n:/Backups/DATA.MDB", volumes), "N:/");
    // Only a network drive stands for a share, which Windows names as \\server\share. Wine names none for
    // the prefix's N:, which it maps onto a folder of its host.
    for (const Volume& volume : volumes) {
        if (KindOfDrive(volume.root) != DriveKind::Network) {
            EXPECT_EQ(volume.share, "") << volume.root.toStdString();
        } else if (!volume.share.isEmpty()) {
            EXPECT_TRUE(volume.share.startsWith(R"(\\)")) << volume.share.toStdString();
        }
    }
}

TEST_F(System, OnlyWindowsHasAFloppyDriveA)
{
    struct Case {
        QString path;
        bool floppy;
    };
    for (const auto& [path, floppy] : std::vector<Case>{{"A:", true},
                                                        {"a:\\", true},
                                                        {" a:/ ", true},
                                                        {"A:\\Backups", false},
                                                        {"B:", false},
                                                        {"a", false},
                                                        {"/media/floppy", false}})
        EXPECT_EQ(IsFloppyDriveRoot(path), floppy && OnWindows()) << path.toStdString();
}

TEST_F(System, AProgramGetsItsArgumentsAsTheyAreAndIsStoppedWhenItHangs)
{
    EXPECT_THROW(RunProgram(Path("missing"), {}, 30s), Failure);
    const QString program = QCoreApplication::applicationDirPath() + '/' + ProgramFileName("ShowArguments");
    // What a shell or Windows' parsing of a command line would take apart, join or expand.
    const QStringList arguments{
        "a  b; $HOME", "%PATH% & del x | y", R"("quoted" \"both\" end\)", R"(trailing\\)", "", "-dash",
        "Ngô's"};
    const QString output = QString::fromUtf8(RunProgram(program, arguments, 30s).output);
    EXPECT_EQ(QString(output).replace("\r\n", "\n"), arguments.join('\n') + '\n');
    EXPECT_THROW(RunProgram(program, {"--wait"}, 50ms), Failure);
}

/// "1" to "count".
QStringList Numbers(int count)
{
    QStringList numbers;
    for (int number = 1; number <= count; ++number)
        numbers.append(QString::number(number));
    return numbers;
}

// The silences are long enough for a slow start of the program, and shorter than its whole run.
TEST_F(System, AWatchedProgramIsGivenUpOnlyWhenItsOutputSaysNothingForTooLong)
{
    const QString program = QCoreApplication::applicationDirPath() + '/' + ProgramFileName("ShowArguments");
    // Four seconds in all, a fifth of a second between its lines.
    const QStringList lines = Numbers(20);
    const QString output =
        QString::fromUtf8(RunWatchedProgram(program, QStringList{"--slowly"} + lines, 3s, {}).output)
            .remove(u'\r');
    EXPECT_EQ(output, lines.join('\n') + '\n');
    EXPECT_THROW(RunWatchedProgram(program, {"--slowly", "1"}, 50ms, {}), Failure);
    // What it writes to its errors does not break a silence.
    EXPECT_THROW(RunWatchedProgram(program, QStringList{"--slowly", "--to-errors"} + lines, 3s, {}), Failure);
    // A program that is not watched has a limit on its whole run, however it writes.
    EXPECT_THROW(RunProgram(program, QStringList{"--slowly"} + lines, 3s), Failure);
}

TEST_F(System, AProgramThatGoesOnWritingIsGivenUpAsSoonAsItsWatcherSaysSo)
{
    const QString program = QCoreApplication::applicationDirPath() + '/' + ProgramFileName("ShowArguments");
    qsizetype seen = 0;
    try {
        RunWatchedProgram(program, {"--endlessly"}, 60s, [&seen](QByteArrayView output) {
            seen += output.size();
            if (seen > (1 << 20))
                throw Failure("It says too much.");
        });
        ADD_FAILURE() << "It was not given up";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.Description(), "It says too much.");
    }
    EXPECT_GT(seen, 1 << 20);
    // Whatever it writes meanwhile is kept, so the limit is short.
    EXPECT_THROW(RunProgram(program, {"--endlessly"}, 200ms), Failure);
}

TEST_F(System, AProgramTalkedWithIsGivenUpOnlyWhenItSaysNothingForTooLong)
{
    const QString program = QCoreApplication::applicationDirPath() + '/' + ProgramFileName("ShowArguments");
    const QStringList lines = Numbers(20);
    {
        // Its lines come a fifth of a second apart, and are taken slowly: longer than the silence in all.
        RunningProgram running(program, QStringList{"--slowly"} + lines);
        ASSERT_TRUE(running.HasStarted());
        for (const QString& line : lines) {
            EXPECT_EQ(QString::fromUtf8(running.ReadLine(3s)).remove(u'\r'), line);
            QThread::msleep(100);
        }
        EXPECT_THROW(running.ReadLine(3s), Failure) << "it has ended";
    }
    RunningProgram silent(program, {"--wait"});
    EXPECT_THROW(silent.ReadLine(100ms), Failure);
    EXPECT_FALSE(RunningProgram(Path("missing"), {}).HasStarted());
}

TEST_F(System, TheOlderProgramsFolderIsWhereThatProgramKeptIt)
{
    EXPECT_EQ(OlderProgramFolder(), Path("KestrosFSE"));
    const QByteArray own = qgetenv("DUZO_OLDER_PROGRAM_HOME");
    qunsetenv("DUZO_OLDER_PROGRAM_HOME");
    const QString usual = OlderProgramFolder();
    qputenv("DUZO_OLDER_PROGRAM_HOME", own);
    EXPECT_EQ(usual, OnWindows() ? "C:/KestrosFSE" : QDir::homePath() + "/KestrosFSE");
}

TEST_F(System, OnWindowsTheHomeFolderIsTheUsersProfileWhateverHomeSays)
{
    const QByteArray own = qgetenv("HOME");
    const QString profile = UsersHomeFolder();
    // As a Unix-like shell on Windows sets it, and as a user might.
    for (const QString& home : QStringList{"/home/franchisee", Path("elsewhere")}) {
        qputenv("HOME", QFile::encodeName(home));
        EXPECT_EQ(UsersHomeFolder(), OnWindows() ? profile : home) << home.toStdString();
    }
    qputenv("HOME", own);
    if (OnWindows()) {
        EXPECT_TRUE(QFileInfo(profile).isDir()) << profile.toStdString();
        EXPECT_EQ(profile, QDir::homePath());
    }
}

TEST_F(System, AFolderIsTakenAsItsUsersTypeIt)
{
    const QString here = QDir::currentPath();
    struct Case {
        QString typed, folder, drive;
    };
    const std::vector<Case> cases =
        OnWindows() ? std::vector<Case>{
                          {R"(C:\Backups\)", "C:/Backups", "C:/"},
                          {R"(C:/Backups\2026/.\)", "C:/Backups/2026", "C:/"},
                          {R"(C:\Backups\..\Archive)", "C:/Archive", "C:/"},
                          {"C:", "C:/", "C:/"},
                          {"C:Backups", "C:/Backups", "C:/"}, // from the drive's own current folder, its root here
                          {R"(\Backups)", here.left(2) + "/Backups", here.left(2) + "/"},
                          {R"(Backups\2026)", here + "/Backups/2026", here.left(3)},
                          {R"(\\office\share\Backups\)", "//office/share/Backups", "//office/share/"},
                          {"//office/share", "//office/share", "//office/share/"},
                          {R"(\\office\share\A\..\B)", "//office/share/B", "//office/share/"},
                      }
                    : std::vector<Case>{
                          {"/srv//backups/./2026/", "/srv/backups/2026", "/"},
                          {"backups/../archive", here + "/archive", "/"},
                      };
    for (const auto& [typed, folder, drive] : cases) {
        EXPECT_EQ(FolderFromTyped(typed), folder) << typed.toStdString();
        EXPECT_EQ(VolumeRootOf(typed, {}), drive) << typed.toStdString();
    }
    EXPECT_EQ(FolderFromTyped(""), "");
}

TEST_F(System, ALaterStartCallsForwardOnlyTheCopyThatHoldsItsDatabase)
{
    WriteFileSafely(Path("DATA.MDB"), "records");
    int calls = 0;
    EXPECT_FALSE(SummonHolderOf(Path("DATA.MDB")));
    {
        const SummonsListener holder(Path("DATA.MDB"), [&calls] { ++calls; });
        EXPECT_FALSE(SummonHolderOf(Path("OTHER.MDB")));
        // By another path to the same file; on Windows in other letters too.
        EXPECT_TRUE(SummonHolderOf(OnWindows() ? Path("data.mdb") : Path("./DATA.MDB")));
        EXPECT_TRUE(QTest::qWaitFor([&calls] { return calls == 1; }, 5000));

        // What the caller says meanwhile comes first: the copy answers once the call has ended.
        auto call = std::make_unique<Summons>(Path("DATA.MDB"));
        EXPECT_TRUE(call->Heard());
        QTest::qWait(300);
        EXPECT_EQ(calls, 1);
        call.reset();
        EXPECT_TRUE(QTest::qWaitFor([&calls] { return calls == 2; }, 5000));
    }
    EXPECT_FALSE(SummonHolderOf(Path("DATA.MDB")));
}

// A copy that begins to close stops listening: a later start that is still on the line learns that it is
// gone, and the copy does not come forward for it. Whether or not the copy had taken the call in already.
TEST_F(System, ACallStillOnTheLineWhenTheCopyStopsListeningIsHungUpOnUnanswered)
{
    WriteFileSafely(Path("DATA.MDB"), "records");
    for (const bool takenIn : {false, true}) {
        SCOPED_TRACE(takenIn ? "taken in" : "waiting");
        int calls = 0;
        auto holder = std::make_unique<SummonsListener>(Path("DATA.MDB"), [&calls] { ++calls; });
        Summons call(Path("DATA.MDB"));
        ASSERT_TRUE(call.Heard());
        if (takenIn)
            QTest::qWait(300);
        EXPECT_TRUE(call.StillHeard());
        holder.reset();
        EXPECT_FALSE(call.StillHeard());
        QTest::qWait(300);
        EXPECT_EQ(calls, 0);
    }
}

} // namespace
} // namespace duzo
