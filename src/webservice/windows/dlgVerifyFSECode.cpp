#include "webservice/windows/dlgVerifyFSECode.h"

#include "core/Options.h"
#include "platform/values/Text.h"
#include "webservice/modServer.h"

namespace duzo::webservice {

dlgVerifyFSECode::dlgVerifyFSECode() : Form("dlgVerifyFSECode", "Log into XRV 4")
{
    SetContents(Column{
        new Label(this, "lblMessage",
                  "Please enter your user name and password for Kestros Online, and click 'Log in'.",
                  LabelStyle::Wrapping),
        Fields{{"&User name", txtUserName}, {"&Password", txtPassword}},
        Row{Stretch, cmdLogin, cmdCancel},
    });
    SetPreferredSize(380, 0);
    SetDefaultButton(cmdLogin);
    SetCancelButton(cmdCancel);
    OnClick(cmdLogin, &dlgVerifyFSECode::cmdLogin_Click);
    OnClick(cmdCancel, &Form::Close);

    // Without a code the box shows "[Not Set]", which tells the user why an upload will be refused.
    txtUserName->SetText(Trim(gFSECode));
    if (HasFSECode())
        SetFocus(txtPassword);
}

void dlgVerifyFSECode::cmdLogin_Click()
{
    const QString userName = Trim(txtUserName->Text());
    if (userName.isEmpty())
        return Refuse("Please enter your user name.", txtUserName);
    if (txtPassword->Text().isEmpty())
        return Refuse("Please enter your password.", txtPassword);

    const BusyPointer busy;
    if (!LogInAs(userName, txtPassword->Text()))
        return Refuse(LastServerError(), txtPassword);
    mUserName = userName;
    Close();
}

} // namespace duzo::webservice
