#pragma once

#include "platform/widgets/Widgets.h"
#include "webservice/modEmail.h"

namespace duzo::webservice {

/// What came of `frmEmailingServices::EmailFile`. The user has been told already.
enum class EmailOutcome { Cancelled, NoServer, Failed, Sent };

/// "Send Documents": the files in "Report Doc", to open one or e-mail it. Other windows send their
/// documents through its static members.
class frmEmailingServices : public Form {
public:
    frmEmailingServices();

    static void ShowYourself();

    /// The report window's e-mail command: asks for a recipient, checks the connection, sends the file by the
    /// way that the options name, and says how it went.
    static EmailOutcome EmailFile(const QString& subject, const QString& path);

    /// Sends through the franchise server. False, after a message, when that fails.
    static bool ComposeEmail(const Email& email);

    /// Hands the message to the user's own mail client. False, after a message, when that fails.
    static bool ComposeOutlookEmail(const Email& email);

private:
    void LoadDocuments();
    /// The path of the chosen document; nothing, after a message, when there is none or it has gone.
    std::optional<QString> ChosenDocument();
    void cmdOpen_Click();
    void cmdEmail_Click();

    void showEvent(QShowEvent* event) override;

    Grid* grdDocuments = new Grid(this, "grdDocuments",
                                  {{.heading = "Document", .stretch = true},
                                   {.heading = "Written", .kind = ColumnKind::Date, .width = 2700}});
    Button* cmdOpen = new Button(this, "cmdOpen", "&Open");
    Button* cmdEmail = new Button(this, "cmdEmail", "&Email...");
    Button* cmdClose = new Button(this, "cmdClose", "&Close");
};

} // namespace duzo::webservice
