#pragma once

#include "platform/widgets/Widgets.h"

namespace duzo::webservice {

/// Asks which client a document goes to, and with what message.
class frmEmailList : public Form {
public:
    frmEmailList();

    /// Shows the window and waits. The chosen address; empty when the user cancels or chooses no row.
    QString SelectAnEmail();

    /// The message as the user left it, also after a cancel.
    QString EmailBody() const { return txtMessage->Text(); }

private:
    enum { colClient, colAddress };

    void cmdOK_Click();

    Grid* grdEmails =
        new Grid(this, "grdEmails",
                 {{.heading = "Client", .width = 3600}, {.heading = "Email address", .stretch = true}});
    MemoBox* txtMessage = new MemoBox(this, "txtMessage", 5);
    Button* cmdOK = new Button(this, "cmdOK", "&OK");
    Button* cmdCancel = new Button(this, "cmdCancel", "&Cancel");

    QString mChosen;
};

} // namespace duzo::webservice
