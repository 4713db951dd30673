#include "support/harness/Harness.h"

#include "app/MainMenuMDI.h"
#include "app/Program.h"
#include "core/Options.h"
#include "core/windows/ErrorReport.h"
#include "platform/paper/windows/Printing.h"
#include "platform/system/Settings.h"

#include <QMenuBar>

namespace duzo {
namespace {

Harness* currentHarness = nullptr;

/// Opens one menu after the other. Nothing when an item on the way is switched off.
QAction* FindCommand(QStringList path)
{
    path.removeAll(QString());
    const QWidget* menu = currentHarness->MainWindow().menuBar();
    QAction* found = nullptr;
    for (const QString& caption : path) {
        const QList<QAction*> actions = menu ? menu->actions() : QList<QAction*>();
        const auto action = std::ranges::find(actions, caption, [](const QAction* item) {
            return item->text().replace(QRegularExpression("&(.)"), "\\1");
        });
        if (action == actions.end())
            Fail("There is no menu item " + path.join(" > "));
        found = *action;
        if (!found->isEnabled())
            return nullptr;
        if (QMenu* submenu = found->menu())
            emit submenu->aboutToShow();
        menu = found->menu();
    }
    return found;
}

} // namespace

Window Menu(const QString& first, const QString& second, const QString& third)
{
    if (Form::Front() && Form::Front()->isModal())
        Fail("The menus lie behind the modal window " + Form::Front()->objectName());
    QAction* command = FindCommand({first, second, third});
    if (!command)
        Fail("The menu item is switched off: " + QStringList{first, second, third}.join(" "));
    return Do([command] { command->trigger(); });
}

bool IsMenuEnabled(const QString& first, const QString& second, const QString& third)
{
    return FindCommand({first, second, third}) != nullptr;
}

void SkipStartUpQuestions()
{
    SaveFlagSetting("Form", "Show DB Selection", false);
    SaveFlagSetting("Scheduling problem screen", "Show", false);
    WriteIni("PRE_DATABASE", "RAN_INITIAL_SETUP_8", "1");
}

Harness::Harness()
{
    currentHarness = this;
    driver.onWaiting = [] {
        EXPECT_FALSE(gConnection && gConnection->InTransaction())
            << "A transaction is open while the user is asked";
    };
    mReplacements = {
        ShowError.Replace(
            [this](const QString& window, const QString& text, const QString& procedure, const QString&) {
                driver.onWaiting();
                driver.NoteError(window, procedure, text);
            }),
        EndProgram.Replace([this] { mEnded = true; }),
        DefaultPrinterPaper.Replace([] { return QPageSize::A4; }),
        PrintDocument.Replace([](const Document&, const QString& name, PrinterChoice) {
            ADD_FAILURE() << name << " was printed, and the test has no FakePrinters";
        }),
    };
}

Harness::~Harness()
{
    Stop();
    currentHarness = nullptr;
}

Window Harness::Launch(const QStringList& arguments)
{
    Stop();
    mEnded = false;
    mProgram = std::make_unique<Program>();
    return Do([this, arguments] {
        mStarted = mProgram->Start(arguments);
        mEnded = mStarted != Started::Running;
    });
}

QMainWindow& Harness::MainWindow() const
{
    if (!mProgram || !mProgram->MainWindow() || mEnded)
        Fail("The main window is not open");
    return *mProgram->MainWindow();
}

void Harness::Stop()
{
    driver.Unwind();
    mProgram.reset();
    ReleaseDatabase();
}

ProgramTest::ProgramTest()
{
    OpenNewBook();
    SkipStartUpQuestions();
    Launch();
}

} // namespace duzo
