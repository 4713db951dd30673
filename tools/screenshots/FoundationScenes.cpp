#include "Screenshots.h"

#include "core/windows/ErrorReport.h"
#include "core/windows/frmErrorHandler.h"
#include "core/windows/frmStartUp.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

namespace duzo::screenshots {
namespace {

using FoundationScenes = Scene;
using FoundationFirstRunScenes = FirstRunTest;

TEST_F(FoundationScenes, MainWindow)
{
    Shoot(MainWindow(), "foundation-main-window");
}

TEST_F(FoundationScenes, StartUp)
{
    frmStartUp progress;
    progress.Show(2, 5);
    Shoot(progress, "foundation-start-up");
}

TEST_F(FoundationScenes, Menus)
{
    for (const QAction* title : MainWindow().menuBar()->actions()) {
        if (QMenu* menu = title->menu()) {
            menu->popup({});
            menu->setActiveAction(menu->actions().front());
            Shoot(*menu, "foundation-menu-" + title->text().remove('&').toLower());
            menu->close();
        }
    }
}

TEST_F(FoundationScenes, Calendar)
{
    QTest::keyClick(&Menu("Reports", "Duzo list").Control<DatePicker>("dtFrom"), Qt::Key_F4);
    Shoot(*QApplication::activePopupWidget(), "foundation-calendar");
    QApplication::activePopupWidget()->close();
}

// No harness here, since that would answer in place of the real box.
TEST(FoundationMessageScenes, Boxes)
{
    const auto shootNext = [](const QString& name) {
        QTimer::singleShot(0, [name] {
            Shoot(*QApplication::activeModalWidget(), "foundation-message-" + name);
            QApplication::activeModalWidget()->close();
        });
    };
    shootNext("short");
    Inform("Done.");
    shootNext("refusal");
    Refuse("Please select a payment.");
    shootNext("question");
    Confirm("Are you sure you want to exit from the system?");
    shootNext("input");
    AskForText({.prompt = "Name of the new database", .proposal = "DATA"});
}

TEST_F(FoundationScenes, BankAccounts)
{
    const Window editor = Menu("Setup", "Financial settings", "Bank accounts");
    Shoot(editor.Grid("fgBankAccounts").Select(0), "foundation-bank-accounts");
}

TEST_F(FoundationScenes, ErrorReport)
{
    const auto report = [] {
        frmErrorHandler::ShowYourself(
            ErrorReportText("MainMenuMDI", "Error: 13 - database or disk is full", "mnuDiary_Click", {}));
    };
    Shoot(Do(report), "foundation-error-report");
}

TEST_F(FoundationFirstRunScenes, DatabaseChooser)
{
    Shoot(Launch(), "foundation-database-chooser");
}

} // namespace
} // namespace duzo::screenshots
