#include "webservice/windows/frmEmailingServices.h"

#include "platform/system/Paths.h"
#include "platform/system/Programs.h"
#include "platform/values/Failure.h"
#include "webservice/modDocuments.h"
#include "webservice/modServer.h"
#include "webservice/windows/frmEmailList.h"

#include <QFileInfo>

namespace duzo::webservice {
namespace {

std::optional<Email> AskForRecipient(const QString& subject, const QString& path)
{
    frmEmailList list;
    const QString address = list.SelectAnEmail();
    if (address.isEmpty())
        return std::nullopt;
    return Email{address, address, subject, list.EmailBody(), path};
}

// A message that is not taken is no fault of the program's, and so gets no error report.
bool Attempt(void (&send)(const Email&), const Email& email)
{
    try {
        const BusyPointer busy;
        send(email);
        return true;
    } catch (const Failure& failure) {
        Alert(failure.Description(), kProgramTitle);
        return false;
    }
}

// The mail client shows the message itself, so only the server's sending needs a confirmation.
bool SendAsTheOptionsSay(const Email& email, const QString& confirmation)
{
    if (gEmailOption == EmailOption::LocalMailClient)
        return frmEmailingServices::ComposeOutlookEmail(email);
    if (!frmEmailingServices::ComposeEmail(email))
        return false;
    Inform(confirmation, kProgramTitle);
    return true;
}

} // namespace

frmEmailingServices::frmEmailingServices() : Form("frmEmailingServices", "Send Documents")
{
    SetContents(Column{
        Hint("The reports, invoices and statements that you have produced. Choose one to open it or to email "
             "it to a client."),
        grdDocuments,
        Row{cmdOpen, cmdEmail, Stretch, cmdClose},
    });
    FillMDIClient();
    SetDefaultButton(cmdOpen);
    SetCancelButton(cmdClose);
    OnClick(cmdOpen, &frmEmailingServices::cmdOpen_Click);
    OnClick(cmdEmail, &frmEmailingServices::cmdEmail_Click);
    OnClick(cmdClose, &Form::Close);
    On(grdDocuments->DblClick, &frmEmailingServices::cmdOpen_Click);
}

void frmEmailingServices::ShowYourself()
{
    auto& window = Instance<frmEmailingServices>();
    window.LoadDocuments();
    window.ShowOrBringToFront();
}

EmailOutcome frmEmailingServices::EmailFile(const QString& subject, const QString& path)
{
    const auto email = AskForRecipient(subject, path);
    if (!email)
        return EmailOutcome::Cancelled;
    if (!IsServerAvailable()) {
        Alert(kNoConnectionMessage, kProgramTitle);
        return EmailOutcome::NoServer;
    }
    const bool sent =
        SendAsTheOptionsSay(*email, "Email has been sent.\nInvoice can be viewed in Reports->Send Documents");
    return sent ? EmailOutcome::Sent : EmailOutcome::Failed;
}

bool frmEmailingServices::ComposeEmail(const Email& email)
{
    return Attempt(SendByWebMail, email);
}

bool frmEmailingServices::ComposeOutlookEmail(const Email& email)
{
    return Attempt(HandToMailClient, email);
}

void frmEmailingServices::LoadDocuments()
{
    const auto chosen = grdDocuments->CurrentKey<QString>();
    grdDocuments->Fill(ListDocuments(), [](const Document& document) {
        return GridRow{.key = document.path, .cells = {document.name, document.written}};
    });
    if (chosen)
        grdDocuments->SelectKey(*chosen);
}

std::optional<QString> frmEmailingServices::ChosenDocument()
{
    auto path = grdDocuments->CurrentKey<QString>();
    if (path && QFileInfo::exists(*path))
        return path;
    LoadDocuments();
    Refuse(path ? "That document is no longer there." : "Please select a document.", grdDocuments);
    return std::nullopt;
}

void frmEmailingServices::cmdOpen_Click()
{
    const auto path = ChosenDocument();
    if (path && !OpenDocument(*path))
        Alert("No program is set to open " + ShownPath(*path) + ".");
}

void frmEmailingServices::cmdEmail_Click()
{
    const auto path = ChosenDocument();
    if (!path)
        return;
    if (const auto email = AskForRecipient(QFileInfo(*path).completeBaseName(), *path))
        SendAsTheOptionsSay(*email, "Email has been sent.");
}

// Documents may have been produced while another tab was in front.
void frmEmailingServices::showEvent(QShowEvent* event)
{
    Form::showEvent(event);
    Guarded(this, "Activate", [this] { LoadDocuments(); });
}

} // namespace duzo::webservice
