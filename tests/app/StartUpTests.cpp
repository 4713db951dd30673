#include "core/BackupSettings.h"
#include "core/windows/ErrorReport.h"
#include "core/windows/Navigator.h"
#include "core/windows/frmErrorHandler.h"
#include "platform/sql/DatabaseLock.h"
#include "platform/system/Files.h"
#include "platform/system/Folders.h"
#include "platform/system/Paths.h"
#include "platform/system/Settings.h"
#include "platform/system/Summons.h"
#include "support/harness/Harness.h"
#include "support/sandbox/Patterns.h"

#include <QClipboard>
#include <QMainWindow>
#include <QProcess>
#include <QTest>
#include <QThread>

namespace duzo {
namespace {

using FirstRun = FirstRunTest;

class StartUp : public ProgramTest {
protected:
    const QString path = gDatabasePath;
};

TEST_F(FirstRun, OkMakesTheDatabaseInTheProgramFolderAndCancelMakesNothing)
{
    Launch().Click("cmdCancel");
    EXPECT_TRUE(HasEnded());
    EXPECT_FALSE(QFile::exists(ProgramFolder() + "/DATA.MDB"));

    Launch().Press(Qt::Key_Return).Click("cmdLater");
    EXPECT_FALSE(HasEnded());
    EXPECT_EQ(gDatabasePath, ProgramFolder() + "/DATA.MDB");
    EXPECT_EQ(gGSTRate.PercentText(), "10");
    EXPECT_EQ(gTaxName, "GST");
    EXPECT_EQ(gDaysToAdvanceSchedule, 90);
}

TEST_F(StartUp, AMissingDatabaseIsNeverReplacedUnasked)
{
    ReleaseDatabase();
    RemoveFile(path);

    const Window chooser = Launch();
    EXPECT_TRUE(ReadMessage().startsWith("Your database was not found"));
    AnswerNext(No);
    chooser.Click("cmdOK");
    EXPECT_FALSE(QFile::exists(path));

    AnswerNext(Yes);
    chooser.Click("cmdOK");
    EXPECT_FALSE(chooser.IsOpen());
    EXPECT_EQ(CountRows("infSystem"), 1);
}

TEST_F(StartUp, AFileThatCannotBeUsedIsExplainedAndLeftUntouched)
{
    ReleaseDatabase();
    const QByteArray whole = ReadFile(path);
    const std::pair<QByteArray, const char*> cases[] = {
        {whole.left(whole.size() / 2), "damaged"},
        {QByteArray(9000, 'x'), "not a database"},
        {{}, "not a Kestro's Duzo database"},
    };
    for (const auto& [contents, explanation] : cases) {
        WriteFileSafely(path, contents);
        EXPECT_EQ(Launch().Name(), "frmSelectDatabaseToAccess");
        EXPECT_THAT(ReadMessage().toStdString(), testing::HasSubstr(explanation));
        EXPECT_TRUE(ReadFile(path) == contents) << explanation;
    }
}

// Shrinker holds the file's lock, and no copy answers the call.
TEST_F(StartUp, ABusinessBeingCompactedKeepsTheChooserInFrontForAnotherTry)
{
    ReleaseDatabase();
    auto compacting = DatabaseLock::TryAcquire(path);
    const Window chooser = Launch();
    EXPECT_TRUE(ReadMessage().contains("open in another copy of Kestro's Duzo, or is being compacted"));
    EXPECT_EQ(chooser.Name(), "frmSelectDatabaseToAccess");
    chooser.Click("cmdOK");
    EXPECT_TRUE(ReadMessage().contains("is being compacted"));
    EXPECT_TRUE(chooser.IsOpen());
    EXPECT_EQ(QApplication::activeWindow(), &chooser.Get());

    compacting.reset();
    chooser.Click("cmdOK");
    EXPECT_FALSE(HasEnded());
    EXPECT_EQ(gDatabasePath, path);
}

QStringList WindowsInSight()
{
    QStringList names;
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            names.push_back(window->objectName());
    return names;
}

/// Run again as a program of its own, with DUZO_RUNNING_COPY naming a database, the test is a copy of the
/// program that has it open, minimised, and says so each time a later start has called it forward. The first
/// call can also make it exit: with DUZO_WHEN_CALLED "close", its backups are held up a while; with "fail",
/// a note that it cannot write stops the exit.
void RunAsTheRunningCopy(Harness& program, const QString& database, const QString& whenCalled)
{
    OpenDatabase(database);
    ReleaseDatabase();
    SkipStartUpQuestions();
    program.Launch();
    ASSERT_FALSE(program.HasEnded());
    const auto say = [](const char* words) {
        std::puts(words);
        std::fflush(stdout);
    };
    std::vector<Replacement> hindrances;
    if (whenCalled == "close") {
        WriteIni(kBackupsSection, "DO_DAILY_BACKUP", "yes");
        hindrances.push_back(BeforeFileStep.Replace([&say, held = false](FileStep, const QString&) mutable {
            if (!std::exchange(held, true)) {
                say("Closing.");
                QThread::msleep(3000);
            }
        }));
    } else if (whenCalled == "fail") {
        const auto quote = Insert<DiaryID>("Diary", {{"Client_ID", AddClient("Ng")},
                                                     {"Employee_ID", gDefaultEmployeeID},
                                                     {"Schedule_Date", Today()},
                                                     {"Status", "Q"}});
        Do([quote] { Navigate().OpenQuoteAppointment(quote); }).Type("txtNotes", "Dog");
        hindrances.push_back(RefuseStatement("UPDATE ON Diary"));
    }
    const auto calledForward = [&program] {
        return !program.MainWindow().isMinimized() && QApplication::activeWindow() == &program.MainWindow();
    };
    bool exitWhenCalled = !whenCalled.isEmpty();
    for (const char* said = "Open."; !program.HasEnded(); said = "Called forward.") {
        Do([&program] { program.MainWindow().showMinimized(); });
        say(said);
        if (!QTest::qWaitFor(calledForward, 60'000))
            return;
        if (std::exchange(exitWhenCalled, false)) {
            AnswerNext(Yes);
            Menu("File", "Exit");
            if (!program.HasEnded() && !ReadError().isEmpty())
                say("Exit failed.");
        }
    }
}

/// The test program run again as the copy that has the database open, by the test that runs it.
class RunningCopy {
public:
    explicit RunningCopy(const QString& database, const QString& whenCalled = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DUZO_RUNNING_COPY", database);
        environment.insert("DUZO_WHEN_CALLED", whenCalled);
        mProcess.setProcessEnvironment(environment);
        const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
        mProcess.start(QCoreApplication::applicationFilePath(),
                       {QString("--gtest_filter=%1.%2").arg(test.test_suite_name(), test.name())});
    }
    ~RunningCopy() { End(); }
    RunningCopy(const RunningCopy&) = delete;
    RunningCopy& operator=(const RunningCopy&) = delete;

    /// What came while the program ran is read first: waiting is only for what is still to come.
    bool HasSaid(const QByteArray& words, qsizetype times = 1)
    {
        for (;;) {
            mSaid += mProcess.readAllStandardOutput();
            if (mSaid.count(words) >= times)
                return true;
            if (!mProcess.waitForReadyRead(60'000))
                return false;
        }
    }
    std::string Said() const { return mSaid.toStdString(); }

    void End()
    {
        mProcess.kill();
        mProcess.waitForFinished(60'000);
    }

private:
    QProcess mProcess;
    QByteArray mSaid;
};

QString OpenAlready(const QString& path)
{
    return ShownPath(path) +
           " is open already in Kestro's Duzo. Its window comes to the front when you press OK.";
}

TEST_F(FirstRun, ASecondStartCallsTheRunningCopyForwardAndLeavesNoWindow)
{
    if (const QString held = qEnvironmentVariable("DUZO_RUNNING_COPY"); !held.isEmpty())
        return RunAsTheRunningCopy(*this, held, qEnvironmentVariable("DUZO_WHEN_CALLED"));

    OpenNewBook();
    const QString path = gDatabasePath;
    ReleaseDatabase();
    SkipStartUpQuestions();
    RunningCopy runningCopy(path);
    ASSERT_TRUE(runningCopy.HasSaid("Open.")) << runningCopy.Said();

    // Straight to the last database, and through the chooser.
    for (const bool chooserShown : {false, true}) {
        SaveFlagSetting("Form", "Show DB Selection", chooserShown);
        const Window front = Launch();
        if (chooserShown)
            front.Click("cmdOK");
        EXPECT_EQ(ReadMessage(), OpenAlready(path));
        EXPECT_EQ(HowItStarted(), Started::Elsewhere);
        EXPECT_THAT(WindowsInSight(), testing::IsEmpty());
        EXPECT_TRUE(runningCopy.HasSaid("Called forward.", chooserShown ? 2 : 1)) << runningCopy.Said();
    }
}

// What the running copy does while the later start's message is up; the later start then opens the database
// as a first start would, or calls the copy forward again once it answers again.
TEST_F(FirstRun, ASecondStartWhoseRunningCopyGoesMeanwhileCarriesOn)
{
    if (const QString held = qEnvironmentVariable("DUZO_RUNNING_COPY"); !held.isEmpty())
        return RunAsTheRunningCopy(*this, held, qEnvironmentVariable("DUZO_WHEN_CALLED"));

    OpenNewBook();
    const QString path = gDatabasePath;
    SkipStartUpQuestions();
    struct Case {
        const char* meanwhile;
        const char* whenCalled;
        const char* saysWhenCalled; ///< nothing: it is ended
        Started started;
        int messages;
    };
    const Case cases[] = {
        {"ends", "", nullptr, Started::Running, 1},
        {"closes, its backups held up", "close", "Closing.", Started::Running, 1},
        {"fails to exit", "fail", "Exit failed.", Started::Elsewhere, 2},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.meanwhile);
        ReleaseDatabase();
        RunningCopy runningCopy(path, test.whenCalled);
        ASSERT_TRUE(runningCopy.HasSaid("Open.")) << runningCopy.Said();
        QStringList messages;
        const auto whileTheMessageIsUp = ShowMessage.Replace([&](const Message& message) {
            if (messages.empty() && !test.saysWhenCalled) {
                runningCopy.End();
            } else if (messages.empty()) {
                EXPECT_TRUE(SummonHolderOf(path));
                EXPECT_TRUE(runningCopy.HasSaid(test.saysWhenCalled)) << runningCopy.Said();
            }
            messages.push_back(message.text);
            return Answer::Ok;
        });
        Launch();
        EXPECT_EQ(messages, QStringList(test.messages, OpenAlready(path)));
        EXPECT_EQ(HowItStarted(), test.started);
        if (test.started == Started::Running)
            EXPECT_EQ(gDatabasePath, path);
        else
            EXPECT_TRUE(runningCopy.HasSaid("Called forward.", 2)) << runningCopy.Said();
    }
}

// The exit's backups can take a while: a start meanwhile finds the file still held, and is to wait for it
// rather than call forward the copy that is ending.
TEST_F(StartUp, AStartDuringTheExitIsNotAnswered)
{
    WriteIni(kBackupsSection, "DO_DAILY_BACKUP", "yes");
    std::optional<bool> heardWhileBackingUp;
    const auto backingUp = BeforeFileStep.Replace([&](FileStep, const QString&) {
        if (!heardWhileBackingUp)
            heardWhileBackingUp = SummonHolderOf(path);
    });
    AnswerNext(Yes);
    Menu("File", "Exit");
    EXPECT_TRUE(HasEnded());
    EXPECT_EQ(heardWhileBackingUp, false);
}

TEST_F(StartUp, ALaterStartBringsTheMainWindowToTheFront)
{
    Do([this] { MainWindow().showMinimized(); });
    ASSERT_TRUE(SummonHolderOf(path));
    EXPECT_TRUE(QTest::qWaitFor([this] { return !MainWindow().isMinimized(); }, 5000));
    EXPECT_EQ(QApplication::activeWindow(), &MainWindow());
}

TEST_F(StartUp, AFailureNamesTheLastCompletedStep)
{
    ExecuteSQL("UPDATE infSystem SET Database_Version = 0");
    ExecuteSQL("CREATE TRIGGER Jam BEFORE UPDATE ON infSystem BEGIN SELECT RAISE(ABORT, 'Jammed'); END");
    Launch();
    EXPECT_TRUE(HasEnded());
    EXPECT_THAT(ReadMessage(), ContainsPattern("Jammed\n\nLast completed step: [A-Z]"));
}

TEST_F(StartUp, TheProgramEndsOnlyOnYes)
{
    AnswerNext(No);
    Menu("File", "Exit");
    EXPECT_EQ(LastQuestion(), "Are you sure you want to exit from the system?");
    EXPECT_FALSE(HasEnded());

    AnswerNext(Yes);
    Do([this] { MainWindow().close(); });
    EXPECT_TRUE(HasEnded());
}

TEST_F(StartUp, TheErrorReportCanBeCopiedContinuedFromAndQuit)
{
    const auto show = [] { return Do([] { frmErrorHandler::ShowYourself("Error: 5 - Broken"); }); };
    const Window report = show();
    report.Click("cmdCopy");
    EXPECT_EQ(QApplication::clipboard()->text(), "Error: 5 - Broken");
    report.Press(Qt::Key_Escape);
    EXPECT_FALSE(report.IsOpen() || HasEnded());

    show().Click("cmdQuit");
    EXPECT_TRUE(HasEnded());
}

TEST_F(StartUp, TheErrorReportSaysWhereAndWhenItHappened)
{
    EXPECT_TRUE(ErrorReportText({}, {}, {}, {}).contains("\nActive window: MainMenuMDI\n"));

    const Window editor = Menu("Setup", "Financial settings", "Bank accounts");
    editor.Type("txtBankAccountNo", "1");
    const QString report = ErrorReportText("frmBankAccounts", "Error: 5 - Broken", "cmdInsert_Click", "More");

    EXPECT_THAT(report.split(u'\n'),
                testing::ElementsAre("Error: 5 - Broken", "", "Version: Kestro's Duzo 2.6.0",
                                     "Time: 2025-03-12 10:30:00", "Object: frmBankAccounts",
                                     "Procedure: cmdInsert_Click", "Active window: frmBankAccounts",
                                     "Active control: txtBankAccountNo", "Further information: More"));
}

} // namespace
} // namespace duzo
