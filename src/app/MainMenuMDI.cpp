#include "app/MainMenuMDI.h"

#include "app/Menus.h"
#include "core/Connection.h"
#include "core/Tax.h"
#include "core/windows/ErrorReport.h"
#include "maintenance/windows/ExitBackups.h"
#include "platform/system/Paths.h"
#include "platform/widgets/Widgets.h"
#include "platform/widgets/Workspace.h"
#include "webservice/modServer.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QScreen>

namespace duzo {
namespace {

QString CaptionOf(const MenuItem& item)
{
    return QString(item.caption).replace(kTaxNameMark, AsCaption(TaxNameToShow()));
}

/// A window that writes a field when it is left gets the chance to.
void LeaveAllFields()
{
    for (Form* form : std::vector(Form::Open()))
        form->Focus().MoveTo(nullptr, Qt::OtherFocusReason);
}

} // namespace

MainMenuMDI::MainMenuMDI()
{
    setObjectName("MainMenuMDI");
    setWindowTitle(kProgramTitle);
    // Its size where there is no window manager to maximise it.
    resize(screen()->availableSize());
    setMinimumSize(640, 420);

    auto* workspace = new Workspace(this);
    workspace->SetSubtitle(ShownPath(gDatabasePath));
    setCentralWidget(workspace);
    for (const MenuItem& item : Menus())
        AddItem(menuBar(), item);
}

void MainMenuMDI::AddItem(QWidget* menu, const MenuItem& item)
{
    QMenu* submenu = item.items.empty() ? nullptr : new QMenu(this);
    QAction* action = submenu ? submenu->menuAction() : new QAction(this);
    action->setObjectName(item.name);
    action->setSeparator(item.caption.isEmpty());
    menu->addAction(action);
    for (const MenuItem& child : item.items)
        AddItem(submenu, child);

    // Captions and states are worked out at every opening, so that nothing has to announce a change.
    const auto refresh = [action, &item] {
        action->setText(CaptionOf(item));
        action->setEnabled(!item.isEnabled || item.isEnabled());
    };
    refresh();
    if (auto* parentMenu = qobject_cast<QMenu*>(menu))
        connect(parentMenu, &QMenu::aboutToShow, action, refresh);
    if (item.command)
        connect(action, &QAction::triggered, this, [this, &item] { RunCommand(item); });
}

void MainMenuMDI::RunCommand(const MenuItem& item)
{
    Guarded(this, item.name + "_Click", [&item] {
        if (!item.activity.isEmpty())
            webservice::LogActivity(item.activity);
        item.command();
    });
}

void MainMenuMDI::closeEvent(QCloseEvent* event)
{
    event->ignore();
    Guarded(this, "QueryClose", [this] { Exit(); });
}

void MainMenuMDI::Exit()
{
    if (mExiting)
        return;
    const QScopedValueRollback exiting(mExiting, true);
    if (!Confirm("Are you sure you want to exit from the system?"))
        return;
    // The backups can take a while, and a start meanwhile is to open the business once they are done.
    StopAnsweringLaterStarts();
    // A failure on the way leaves the program open, to be found by a later start again.
    auto notEnded = qScopeGuard(AnswerLaterStartsAgain);
    LeaveAllFields();
    webservice::LogActivity("Logoff");
    maintenance::FinishUp();
    notEnded.dismiss();
    EndProgram();
}

} // namespace duzo
