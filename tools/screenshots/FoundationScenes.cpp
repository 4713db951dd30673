#include "Screenshots.h"

#include "core/windows/frmErrorHandler.h"

#include <QMainWindow>

namespace duzo::screenshots {
namespace {

using FoundationScenes = Scene;
using FoundationFirstRunScenes = FirstRunTest;

TEST_F(FoundationScenes, MainWindow)
{
    Shoot(MainWindow(), "foundation-main-window");
}

TEST_F(FoundationScenes, BankAccounts)
{
    const Window editor = Menu("Setup", "Financial settings", "Bank accounts");
    Shoot(editor.Grid("fgBankAccounts").Select(0), "foundation-bank-accounts");
}

TEST_F(FoundationScenes, ErrorReport)
{
    const auto report = [] { frmErrorHandler::ShowYourself("Error: 13 - database or disk is full"); };
    Shoot(Do(report), "foundation-error-report");
}

TEST_F(FoundationFirstRunScenes, DatabaseChooser)
{
    Shoot(Launch(), "foundation-database-chooser");
}

} // namespace
} // namespace duzo::screenshots
