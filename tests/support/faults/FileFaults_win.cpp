#include "support/faults/FileFaults.h"

#include "support/sandbox/OwnSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

#include <iostream>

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

/// How long one run of the test's work took in its first child.
std::optional<qint64>& RunTime()
{
    static std::map<std::string, std::optional<qint64>> times;
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    return times[std::string(test->test_suite_name()) + '.' + test->name()];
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

const char* WhyFileSizeCannotBeLimited()
{
    return "Windows has no limit on the size of the files that a process writes, by which a test could "
           "make the disk full";
}

void DieInTheMiddleOfAChange(const QString& path)
{
    QProcess dying;
    dying.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    dying.start(QCoreApplication::applicationDirPath() + "/DieInTheMiddleOfAChange.exe",
                {QDir::toNativeSeparators(path)});
    ASSERT_TRUE(dying.waitForFinished(60'000)) << dying.errorString().toStdString();
    EXPECT_EQ(dying.exitCode(), kKilled) << "The change failed by itself.";
}

Replacement LimitFileSize(qint64)
{
    ADD_FAILURE() << WhyFileSizeCannotBeLimited();
    return {};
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
    std::optional<qint64>& runTime = RunTime();
    if (started && !runTime) {
        // The first child's first run is timed, and the moment drawn from it falls in its second.
        const QByteArray ran = ReadUntil(child, kRan, said);
        if (!ran.isEmpty())
            runTime = ran.mid(sizeof kRan - 1).chopped(sizeof kMilliseconds - 1).toLongLong();
    }
    if (runTime)
        QThread::msleep(static_cast<unsigned long>(QRandomGenerator::global()->bounded(*runTime + 1)));
    // On Windows this is TerminateProcess, which ends the child wherever it is.
    child.kill();
    child.waitForFinished(60'000);
    said += child.readAllStandardOutput();
    EXPECT_TRUE(started && runTime && child.exitStatus() == QProcess::CrashExit)
        << "The work failed by itself:\n"
        << said.toStdString() << child.readAllStandardError().toStdString();

    if (QFileInfo::exists(ParentsWorld(home))) {
        QDir(home).removeRecursively();
        QDir().rename(ParentsWorld(home), home);
    }
    QDir(ChildsWorld(home)).removeRecursively();
    ForgetOwnSettings(ChildsWorld(home));
    if (held)
        OpenDatabase(gDatabasePath);
}

void KillWhenAFileGrowsBeyond(qint64, const std::function<void()>&)
{
    ADD_FAILURE() << WhyFileSizeCannotBeLimited();
}

} // namespace duzo
