#include "core/windows/ErrorReport.h"

#include "core/Connection.h"
#include "core/Globals.h"
#include "core/windows/frmErrorHandler.h"
#include "platform/system/Clock.h"

#include <cstdio>
#include <cstdlib>

namespace duzo {
namespace {

void ShowErrorWindow(const QString& objectName, const QString& errorText, const QString& procedureName,
                     const QString& furtherInformation)
{
    frmErrorHandler::ShowYourself(ErrorReportText(objectName, errorText, procedureName, furtherInformation));
}

// Windows may be in the middle of their handlers, so nothing is unwound or destroyed.
void EndProcess()
{
    if (!gConnection || !gConnection->InTransaction())
        ReleaseDatabase();
    std::fflush(nullptr);
    std::_Exit(EXIT_SUCCESS);
}

} // namespace

QString ErrorReportText(const QString& objectName, const QString& errorText, const QString& procedureName,
                        const QString& furtherInformation)
{
    // With no window open over it, a menu command of the main window was running.
    Form* form = Form::Front();
    const QWidget* window = form ? form : QApplication::activeWindow();
    const QWidget* control = form ? form->Focus().Current() : QApplication::focusWidget();
    const QStringList report{
        errorText,
        "",
        "Version: " + QApplication::applicationName() + " " + QApplication::applicationVersion(),
        "Time: " + Now().StoredText(),
        "Object: " + objectName,
        "Procedure: " + procedureName,
        "Active window: " + (window ? window->objectName() : "none"),
        "Active control: " + (control ? control->objectName() : "none"),
        "Further information: " + furtherInformation,
    };
    return report.join(u'\n');
}

Seam<void(const QString&, const QString&, const QString&, const QString&)> ShowError(ShowErrorWindow);
Seam<void()> EndProgram(EndProcess);

} // namespace duzo
