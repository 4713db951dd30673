#include "core/windows/ErrorReport.h"
#include "core/windows/frmErrorHandler.h"
#include "platform/sql/DatabaseLock.h"
#include "platform/system/Files.h"
#include "platform/system/Folders.h"
#include "platform/system/Summons.h"
#include "support/harness/Harness.h"
#include "support/sandbox/Patterns.h"

#include <QClipboard>
#include <QMainWindow>
#include <QTest>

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

    WriteFileSafely(path, whole);
    const auto otherCopy = DatabaseLock::TryAcquire(path);
    int calls = 0;
    const SummonsListener otherCopysWindow(path, [&calls] { ++calls; });
    Launch();
    EXPECT_TRUE(ReadMessage().contains("open in another copy"));
    EXPECT_TRUE(QTest::qWaitFor([&calls] { return calls == 1; }, 5000));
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
