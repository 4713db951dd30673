#include "support/faults/FileFaults.h"

#include "support/sandbox/OwnSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <QUuid>

#include <algorithm>
#include <iostream>
#include <vector>

#include <windows.h>

namespace duzo {
namespace {

// What the child that dies in the middle of a change ends with, as a killed process would.
constexpr int kKilled = 9;

// Windows cannot fork, so the child that repeats a test's work is the test program run again on that one
// test. It makes the test's world afresh, in the very home of its parent, which the parent has moved aside
// for it; at the call of KillAtRandomMoment that it is to repeat, it moves its own world aside and the
// parent's back, and works there, at the same paths, until it is killed.
constexpr auto kCallToRepeat = "DUZO_REPEAT_CALL";
constexpr char kStarted[] = "Repeating the work.";
constexpr char kRan[] = "Ran the work in ";
constexpr char kMilliseconds[] = " ms.";

QString ParentsWorld(const QString& home)
{
    return home + ".parent";
}

QString ChildsWorld(const QString& home)
{
    return home + ".child";
}

/// How many times the test has called KillAtRandomMoment, this call included.
int CountCall()
{
    static std::map<std::string, int> calls;
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    return ++calls[std::string(test->test_suite_name()) + '.' + test->name()];
}

/// How long each run of the test's work that its children have finished took, in milliseconds.
std::vector<qint64>& RunTimes()
{
    static std::map<std::string, std::vector<qint64>> times;
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    return times[std::string(test->test_suite_name()) + '.' + test->name()];
}

/// Notes the length of each run that the child says it finished.
void NoteRunTimes(const QByteArray& said)
{
    for (const QByteArray& line : said.split('\n')) {
        if (line.startsWith(kRan))
            RunTimes().push_back(
                line.trimmed().mid(sizeof kRan - 1).chopped(sizeof kMilliseconds - 1).toLongLong());
    }
}

/// How long one run of the work takes: the middle of those timed so far, so that neither a first run that
/// was slow under load nor one that was quick draws every later moment from a window of the wrong size.
std::optional<qint64> RunTime()
{
    std::vector<qint64> times = RunTimes();
    if (times.empty())
        return std::nullopt;
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    return times[times.size() / 2];
}

/// In the child: repeats the work at the call that the parent names, and is killed doing it.
void RepeatInParentsWorld(const std::function<void()>& work)
{
    if (CountCall() != qEnvironmentVariableIntValue(kCallToRepeat))
        return;
    const QString home = CurrentSandboxHome();
    const bool held = HoldsDatabase();
    try {
        ReleaseDatabase();
        if (!QDir().rename(home, ChildsWorld(home)) || !QDir().rename(ParentsWorld(home), home))
            throw Failure("The child could not move into its parent's world at " + home + '.');
        qputenv("DUZO_SETTINGS_KEY", OwnSettingsName(home).toUtf8());
        if (held)
            OpenDatabase(gDatabasePath);
        std::cout << kStarted << std::endl;
        for (;;) {
            QElapsedTimer run;
            run.start();
            work();
            std::cout << kRan << run.elapsed() << kMilliseconds << std::endl;
        }
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << std::endl;
        std::_Exit(1);
    }
}

/// The lines that the child says until one of them starts with `wanted`; that one, or empty when it ends or
/// is silent for a minute.
/// Where a small drive of the host is lent to be filled, its root: "X:/".
constexpr auto kFullDrive = "DUZO_FULL_DRIVE";

QString FullDrive()
{
    QString root = QDir::fromNativeSeparators(qEnvironmentVariable(kFullDrive));
    return root.endsWith(u'/') ? root : root + u'/';
}

qint64 FreeBytes()
{
    ULARGE_INTEGER free{};
    GetDiskFreeSpaceExW(QDir::toNativeSeparators(FullDrive()).toStdWString().c_str(), &free, nullptr,
                        nullptr);
    return static_cast<qint64>(free.QuadPart);
}

QByteArray ReadUntil(QProcess& child, const QByteArray& wanted, QByteArray& said)
{
    for (;;) {
        while (child.canReadLine()) {
            const QByteArray line = child.readLine();
            said += line;
            if (line.startsWith(wanted))
                return line.trimmed();
        }
        if (!child.waitForReadyRead(60'000))
            return {};
    }
}

} // namespace

void DieInTheMiddleOfAChange(const QString& path)
{
    QProcess dying;
    dying.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    dying.start(QCoreApplication::applicationDirPath() + "/DieInTheMiddleOfAChange.exe",
                {QDir::toNativeSeparators(path)});
    ASSERT_TRUE(dying.waitForFinished(60'000)) << dying.errorString().toStdString();
    EXPECT_EQ(dying.exitCode(), kKilled) << "The change failed by itself.";
}

const char* WhyNoDiskCanBeFilled()
{
    return qEnvironmentVariableIsEmpty(kFullDrive)
               ? "Windows has no limit on the size of the files that a process writes, and no small drive to "
                 "fill was lent in its place: scripts/test-windows mounts one only where the system lets it "
                 "(as root, and not in a container that forbids mounting)"
               : nullptr;
}

FillableDisk::FillableDisk()
{
    const QString drive = FullDrive();
    // The tests that run at once take the drive in turn, as each fills it.
    const HANDLE lock = CreateFileW(QDir::toNativeSeparators(drive + "turn").toStdWString().c_str(),
                                    GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_ALWAYS, 0, nullptr);
    OVERLAPPED whole{};
    if (lock == INVALID_HANDLE_VALUE || !LockFileEx(lock, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &whole))
        ADD_FAILURE() << "The drive " << drive.toStdString()
                      << " to fill cannot be taken: " << qt_error_string(GetLastError()).toStdString();
    mHeld = std::shared_ptr<void>(lock, [](void* handle) { CloseHandle(handle); });
    mFolder = drive + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QDir().mkpath(mFolder);
}

FillableDisk::~FillableDisk()
{
    QDir(mFolder).removeRecursively();
}

QString FillableDisk::NoRoomText()
{
    return qt_error_string(ERROR_DISK_FULL);
}

Replacement FillableDisk::LeaveRoom(qint64 bytes) const
{
    const QString filler = mFolder + ".filler";
    QFile file(filler);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << file.errorString().toStdString();
    const QByteArray block(1 << 20, '\0');
    for (qint64 left = FreeBytes() - bytes; left > 0;) {
        const qint64 written = file.write(block.constData(), std::min<qint64>(left, block.size()));
        if (written <= 0)
            break;
        left -= written;
    }
    file.close();
    // The drive gives its room in pages.
    EXPECT_LE(std::abs(FreeBytes() - bytes), 4096) << "The drive to fill could not be filled.";
    return {nullptr, [filler](void*) { QFile::remove(filler); }};
}

void KillAtRandomMoment(const std::function<void()>& work)
{
    if (qEnvironmentVariableIsSet(kCallToRepeat))
        return RepeatInParentsWorld(work);

    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    const QString home = CurrentSandboxHome();
    const bool held = HoldsDatabase();
    ReleaseDatabase();
    ASSERT_TRUE(QDir().rename(home, ParentsWorld(home)))
        << "Something in " << home.toStdString() << " is still open.";

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kCallToRepeat, QString::number(CountCall()));
    environment.insert(Sandbox::kHomeToMake, home);
    environment.insert(Sandbox::kSettingsOfHome, ChildsWorld(home));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {QString("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name())});
    QByteArray said;
    const bool started = !ReadUntil(child, kStarted, said).isEmpty();
    if (started && !RunTime()) {
        // The first child's first run is timed, and the moment drawn from it falls in its second.
        NoteRunTimes(ReadUntil(child, kRan, said));
    }
    const std::optional<qint64> runTime = RunTime();
    if (runTime)
        QThread::msleep(static_cast<unsigned long>(QRandomGenerator::global()->bounded(*runTime + 1)));
    // On Windows this is TerminateProcess, which ends the child wherever it is.
    child.kill();
    child.waitForFinished(60'000);
    const QByteArray saidLast = child.readAllStandardOutput();
    NoteRunTimes(saidLast);
    said += saidLast;
    EXPECT_TRUE(started && runTime && child.exitStatus() == QProcess::CrashExit)
        << "The work failed by itself:\n"
        << said.toStdString() << child.readAllStandardError().toStdString();

    // A child that did not move into its parent's world leaves it aside, to be put back.
    if (QFileInfo::exists(ParentsWorld(home))) {
        EXPECT_TRUE(QDir(home).removeRecursively() || !QFileInfo::exists(home));
        EXPECT_TRUE(QDir().rename(ParentsWorld(home), home))
            << "The test's own world could not be put back at " << home.toStdString() << '.';
    }
    QDir(ChildsWorld(home)).removeRecursively();
    ForgetOwnSettings(ChildsWorld(home));
    if (held)
        OpenDatabase(gDatabasePath);
}

void StopWhereTheDatabaseGrows(const std::function<void()>& work, const std::function<void()>& check)
{
    const FillableDisk disk;
    const QString database = gDatabasePath;
    const QString onDisk = disk.Folder() + '/' + QFileInfo(database).fileName();
    ReleaseDatabase();
    // Where the journal has room and the database none, the work has written over some of its pages.
    for (qint64 room = 0;; room += 16 * 1024) {
        SCOPED_TRACE("with " + std::to_string(room) + " bytes of room");
        QFile::remove(onDisk);
        ASSERT_TRUE(QFile::copy(database, onDisk));
        OpenDatabase(onDisk);
        try {
            const Replacement fullDisk = disk.LeaveRoom(room);
            work();
            break;
        } catch (const Failure&) {
            // The disk was full.
        }
        check();
        ReleaseDatabase();
        ASSERT_TRUE(QFile::remove(database) && QFile::copy(onDisk, database));
    }
    ReleaseDatabase();
    OpenDatabase(database);
}

} // namespace duzo
