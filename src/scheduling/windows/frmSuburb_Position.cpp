#include "scheduling/windows/frmSuburb_Position.h"

#include "scheduling/modSuburbOrder.h"

namespace duzo::scheduling {

void frmSuburb_Position::ShowYourself()
{
    frmSuburb_Position().ShowModal();
}

frmSuburb_Position::frmSuburb_Position() : Form("frmSuburb_Position", "Suburb sequence for Diary sorting")
{
    SetContents(Column{
        Hint("To sort the suburbs, just click and drag them to where you want them to be..."),
        grdSuburbList,
        Row{Stretch, lblCount},
        Row{cmdAcquireSuburbsFromClient, cmdRefresh, cmdRemove, Stretch, cmdClose},
    });
    grdSuburbList->SetSortable(false);
    grdSuburbList->SetRowsMovable(true);
    SetPreferredSize(740, 540);
    SetCancelButton(cmdClose);
    On(grdSuburbList->RowMoved, [this](int, int) { SavePositionsFromGrid(); });
    OnClick(grdSuburbList, &frmSuburb_Position::SavePositionsFromGrid);
    OnClick(cmdAcquireSuburbsFromClient, &frmSuburb_Position::cmdAcquireSuburbsFromClient_Click);
    OnClick(cmdRefresh, &frmSuburb_Position::LoadSuburbsIntoGrid);
    OnClick(cmdRemove, &frmSuburb_Position::cmdRemove_Click);
    OnClick(cmdClose, &Form::Close);
    LoadSuburbsIntoGrid();
}

void frmSuburb_Position::LoadSuburbsIntoGrid()
{
    grdSuburbList->Fill(SuburbOrder(),
                        [](const QString& suburb) { return GridRow{.key = suburb, .cells = {suburb}}; });
    lblCount->setText(QString("List count = %1").arg(grdSuburbList->RowCount()));
}

void frmSuburb_Position::SavePositionsFromGrid()
{
    SaveSuburbOrder(grdSuburbList->Keys<QString>());
}

void frmSuburb_Position::cmdAcquireSuburbsFromClient_Click()
{
    AcquireSuburbsFromClients();
    LoadSuburbsIntoGrid();
}

void frmSuburb_Position::cmdRemove_Click()
{
    const auto suburb = grdSuburbList->CurrentKey<QString>();
    if (!suburb)
        return Refuse("Please select the suburb you want to remove.");
    if (!Confirm("Are you sure you want to remove the suburb " + *suburb + "?"))
        return;
    RemoveSuburb(*suburb);
    LoadSuburbsIntoGrid();
}

} // namespace duzo::scheduling
