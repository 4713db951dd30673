#include "core/windows/frmErrorHandler.h"

#include "core/windows/ErrorReport.h"
#include "core/windows/Navigator.h"

#include <QClipboard>

namespace duzo {

void frmErrorHandler::ShowYourself(const QString& report)
{
    frmErrorHandler form;
    form.txtReport->SetText(report);
    form.ShowModal();
}

frmErrorHandler::frmErrorHandler() : Form("frmErrorHandler", "Error report")
{
    SetContents(Column{
        new Label(this, "lblHeading", "Sorry, that could not be done", LabelStyle::Title),
        Hint("You can continue working. If it happens again, please copy or e-mail this report."),
        txtReport,
        Row{cmdCopy, cmdEmail, Stretch, cmdContinue, cmdQuit},
    });
    SetPreferredSize(600, 0);
    SetDefaultButton(cmdContinue);
    SetCancelButton(cmdContinue);
    SetTabOrder({cmdContinue, cmdQuit});
    txtReport->setReadOnly(true);

    OnClick(cmdCopy, [this] { QApplication::clipboard()->setText(txtReport->Text()); });
    OnClick(cmdEmail, [this] { Navigate().EmailErrorReport(txtReport->Text()); });
    OnClick(cmdContinue, &Form::Close);
    OnClick(cmdQuit, [] { EndProgram(); });
}

} // namespace duzo
