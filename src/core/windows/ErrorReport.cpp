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
    Form* window = Form::Front();
    const QWidget* control = window ? window->Focus().Current() : nullptr;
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
    frmErrorHandler::ShowYourself(report.join(u'\n'));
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

Seam<void(const QString&, const QString&, const QString&, const QString&)> ShowError(ShowErrorWindow);
Seam<void()> EndProgram(EndProcess);

} // namespace duzo
