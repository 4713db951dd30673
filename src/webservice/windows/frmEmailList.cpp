#include "webservice/windows/frmEmailList.h"

#include "webservice/modDocuments.h"

namespace duzo::webservice {

frmEmailList::frmEmailList() : Form("frmEmailList", "Email List")
{
    SetContents(Column{
        "&Send to",
        grdEmails,
        "&Message",
        txtMessage,
        Row{Stretch, cmdOK, cmdCancel},
    });
    txtMessage->KeepHeight();
    SetPreferredSize(580, 540);
    SetDefaultButton(cmdOK);
    SetCancelButton(cmdCancel);
    OnClick(cmdOK, &frmEmailList::cmdOK_Click);
    OnClick(cmdCancel, &Form::Close);
    On(grdEmails->DblClick, &frmEmailList::cmdOK_Click);
}

QString frmEmailList::SelectAnEmail()
{
    mChosen.clear();
    grdEmails->Fill(ClientsWithEmail(), [](const Correspondent& client) {
        return GridRow{.cells = {client.name, client.address}};
    });
    txtMessage->SetText(DefaultEmailMessage());
    ShowModal();
    return mChosen;
}

void frmEmailList::cmdOK_Click()
{
    if (const auto row = grdEmails->CurrentRow())
        mChosen = grdEmails->Value<QString>(*row, colAddress);
    Close();
}

} // namespace duzo::webservice
