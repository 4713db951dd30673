#include "app/frmFirstTime_PortData.h"

#include "import/modCleanUp.h"

namespace duzo {

DataSource frmFirstTime_PortData::GetDataFile()
{
    frmFirstTime_PortData form;
    form.ShowModal();
    return form.mChoice;
}

frmFirstTime_PortData::frmFirstTime_PortData() : Form("frmFirstTime_PortData", "Earlier records")
{
    SetContents(Column{
        Group{"How would you like to start?", Column{optNone, optKestrosOne}},
        new Label(
            this, "lblNote",
            "A conversion replaces the clients, jobs, payments, purchases and settings that this database "
            "holds. A backup of it is made first. The Kestro's One database is not changed.",
            importing::HasClients() ? LabelStyle::Warning : LabelStyle::Hint),
        Row{Stretch, cmdOK, cmdCancel},
    });
    SetPreferredSize(440, 0);
    SetDefaultButton(cmdOK);
    SetCancelButton(cmdCancel);
    OnClick(cmdOK, &frmFirstTime_PortData::cmdOK_Click);
    OnClick(cmdCancel, &Form::Close);
}

void frmFirstTime_PortData::cmdOK_Click()
{
    mChoice = optKestrosOne->IsChosen() ? DataSource::KestrosOne : DataSource::None;
    Close();
}

} // namespace duzo
