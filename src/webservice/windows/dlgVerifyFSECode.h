#pragma once

#include "platform/widgets/Widgets.h"

namespace duzo::webservice {

/// Has the user log in to the franchise server with an account of their own. When that works, the program
/// carries on with that session.
///
///     dlgVerifyFSECode dialog;
///     dialog.ShowModal();
///     if (dialog.Cancelled()) ...
class dlgVerifyFSECode : public Form {
public:
    dlgVerifyFSECode();

    bool LoggedIn() const { return !mUserName.isEmpty(); }
    /// It was closed, in whatever way, without a log-in.
    bool Cancelled() const { return !LoggedIn(); }
    /// Who has logged in; empty when nobody has.
    const QString& UserName() const { return mUserName; }

private:
    void cmdLogin_Click();

    TextBox* txtUserName = new TextBox(this, "txtUserName");
    TextBox* txtPassword = new TextBox(this, "txtPassword", {.password = true});
    Button* cmdLogin = new Button(this, "cmdLogin", "&Log in");
    Button* cmdCancel = new Button(this, "cmdCancel", "&Cancel");

    QString mUserName;
};

} // namespace duzo::webservice
