#include "app/Program.h"

#include "app/AppNavigator.h"
#include "app/MainMenuMDI.h"
#include "app/frmFirstTime.h"
#include "app/frmSelectDatabaseToAccess.h"
#include "billing/windows/frmInvoicesList.h"
#include "core/Connection.h"
#include "core/Holidays.h"
#include "core/Options.h"
#include "core/modUpgrader.h"
#include "core/windows/ErrorReport.h"
#include "core/windows/frmStartUp.h"
#include "platform/system/Folders.h"
#include "scheduling/modCrunchers.h"
#include "scheduling/windows/RepairOffer.h"
#include "scheduling/windows/frmListOfClientsWithSchedulingProblem.h"
#include "webservice/modEmail.h"
#include "webservice/modServer.h"

#include <QDir>
#include <QFileInfo>

namespace duzo {
namespace {

/// What a run that was cut off left half written.
void RemoveTemporaryFiles()
{
    for (const QFileInfo& file : QDir(ProgramFolder()).entryInfoList({"*.tmp"}, QDir::Files))
        QFile::remove(file.filePath());
}

void LoadBusiness()
{
    LoadOptions();
    LoadBusinessDetails();
    LoadDefaults();
    LoadHolidaysIntoArray();
}

void LogInToServer()
{
    const BusyPointer busy;
    webservice::SetLogFile();
    webservice::ConnectToServer();
    webservice::LoadMailServerDetails();
}

void UpgradeDatabase()
{
    try {
        modUpgrader::Initialize(scheduling::RealignNextVisits);
    } catch (const scheduling::DamageFound&) {
        scheduling::OfferRepair();
    }
}

/// A schedule that cannot be made must not keep the user from the windows that mend the cause.
void AdvanceSchedule()
{
    Guarded(nullptr, "AdvanceScheduleGlobally", [] {
        const BusyPointer busy;
        scheduling::AdvanceScheduleGlobally(scheduling::Generation::AddMissing);
    });
}

void CheckSchedules()
{
    if (scheduling::ChecksSchedulesAtStartUp())
        scheduling::frmListOfClientsWithSchedulingProblem::CheckClientSchedules(false);
}

void ReportFailure(const QString& window, const QString& procedure, const std::exception& failure)
{
    if (dynamic_cast<const scheduling::DamageFound*>(&failure))
        scheduling::OfferRepair();
    else
        ShowError(window, ErrorText(failure), procedure, {});
}

/// The window that a later start called forward: the main window, and any dialog that stands before it.
void ComeForward(QWidget* mainWindow)
{
    QWidget* front = QApplication::activeModalWidget();
    for (QWidget* window : {mainWindow, front}) {
        if (!window)
            continue;
        if (window->isMinimized())
            window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        window->raise();
        window->activateWindow();
    }
}

} // namespace

Program::Program() : mNavigator(MakeAppNavigator(*this))
{
    QApplication::setApplicationName(kProgramTitle);
    QApplication::setApplicationVersion(DUZO_VERSION);
    QApplication::setQuitOnLastWindowClosed(false);
    ApplyLook();
    SetFailureReporter(ReportFailure);
    SetNavigator(mNavigator.get());
    AnswerLaterStarts([this] { ComeForward(mMainWindow.get()); });
}

Program::~Program()
{
    Form::UnloadAll();
    mMainWindow.reset();
    SetNavigator(nullptr);
    AnswerLaterStarts(nullptr);
    ReleaseDatabase();
}

Started Program::Start(const QStringList& arguments)
{
    try {
        Step("Reading the settings", LoadUserSettings);
        switch (frmSelectDatabaseToAccess::ChooseAndOpen()) {
        case Opened::Here:
            break;
        case Opened::Nowhere:
            return Started::Not;
        case Opened::InTheRunningCopy:
            return Started::Elsewhere;
        }
        Step("Opening the database", LoadBusiness);
        Step("Removing temporary files", RemoveTemporaryFiles);
        Step("Logging in to the server", LogInToServer);
        if (arguments.contains("-i") || !frmFirstTime::WasFinished()) {
            Step("The first-run assistant", frmFirstTime::ShowYourself);
            LoadBusiness();
        }
        PrepareBusiness();
        Step("Showing the main window", [this] { ShowMainWindow(); });
    } catch (const std::exception& failure) {
        Alert("Kestro's Duzo could not start.\n\n" + ErrorText(failure) +
              "\n\nLast completed step: " + mLastCompletedStep);
        return Started::Not;
    }
    // From here on a failure is reported, and the program stays open.
    Guarded(nullptr, "CheckClientSchedules", CheckSchedules);
    Guarded(nullptr, "RemindOfMonthlyInvoices", billing::frmInvoicesList::RemindOfMonthlyInvoices);
    return Started::Running;
}

void Program::Step(const char* name, const std::function<void()>& work)
{
    work();
    mLastCompletedStep = name;
}

void Program::PrepareBusiness()
{
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"Upgrading the database", UpgradeDatabase},
        {"Advancing the schedule", AdvanceSchedule},
    };
    frmStartUp progress;
    qint64 done = 0;
    for (const auto& [name, work] : steps) {
        progress.Show(done++, std::ssize(steps));
        Step(name, work);
    }
}

void Program::ShowMainWindow()
{
    mMainWindow = std::make_unique<MainMenuMDI>();
    mMainWindow->showMaximized();
}

} // namespace duzo
