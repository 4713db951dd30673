#include "scheduling/windows/frmVisit.h"

#include "core/Choices.h"
#include "core/Statuses.h"
#include "platform/values/Text.h"
#include "scheduling/DiaryEntries.h"

namespace duzo::scheduling {

void frmVisit::ShowVisit(DiaryID visit, ClientID client)
{
    frmVisit(visit, client).ShowModal();
}

frmVisit::frmVisit(DiaryID visit, ClientID client) : Form("frmVisit", "Visit"), mDiaryID(visit)
{
    SetContents(Column{
        Fields{
            {"Who to visit", cmbClients},
            {"Date", txtDate},
            {"Purpose of visit", txtPurpose},
            {lblEmployee, cmbEmployee},
            {Gap, txtNotes},
        },
        Group{"Status", Row{optNotDone, optDone, optCancelled}},
        Row{cmdDelete, Stretch, cmdSaveAndClose, cmdClose},
    });
    txtPurpose->SetMaxLength(50);
    txtPurpose->KeepHeight();
    txtNotes->setPlaceholderText("Notes");
    SetPreferredSize(480, 0);
    SetTabOrder({cmbClients, txtDate, txtPurpose, cmbEmployee, txtNotes, optNotDone, optDone, optCancelled,
                 cmdDelete, cmdClose, cmdSaveAndClose});
    SetCancelButton(cmdClose);
    cmdClose->CausesValidation = false;
    cmdDelete->CausesValidation = false;
    OnValidate(cmbClients, &frmVisit::CheckClient);
    OnGotFocus(txtPurpose, [this] { txtPurpose->selectAll(); });
    OnClick(cmdSaveAndClose, &frmVisit::cmdSaveAndClose_Click);
    OnClick(cmdDelete, &frmVisit::cmdDelete_Click);
    OnClick(cmdClose, &Form::Close);
    LoadVisit(client);
}

void frmVisit::LoadVisit(ClientID client)
{
    LoadComboItems(cmbClients, ClientChoices());
    LoadComboItems(cmbEmployee, EmployeesAsAdded());
    cmbEmployee->Select(0);
    SelectComboByItemData(cmbClients, client);
    if (const auto stored = FindVisit(mDiaryID))
        Display(*stored);

    // A visit whose employee has left needs the list, or it could never be saved.
    const bool nothingToChoose = cmbEmployee->Items().size() == 1 && cmbEmployee->ListIndex();
    lblEmployee->setHidden(nothingToChoose);
    cmbEmployee->setHidden(nothingToChoose);
}

void frmVisit::Display(const Visit& visit)
{
    SelectComboByItemData(cmbClients, visit.client);
    if (visit.day.isValid())
        txtDate->SetDate(visit.day);
    txtPurpose->SetText(visit.purpose);
    txtNotes->SetText(visit.notes);
    SelectComboByItemData(cmbEmployee, visit.employee);
    if (SameText(visit.status, DiaryStatus::Visit))
        optNotDone->Choose();
    else if (SameText(visit.status, DiaryStatus::VisitDone))
        optDone->Choose();
    else if (SameText(visit.status, DiaryStatus::VisitCancelled))
        optCancelled->Choose();
}

QString frmVisit::ChosenStatus() const
{
    if (optDone->IsChosen())
        return DiaryStatus::VisitDone;
    return optCancelled->IsChosen() ? DiaryStatus::VisitCancelled : DiaryStatus::Visit;
}

bool frmVisit::CheckClient()
{
    if (!cmbClients->ListIndex())
        Refuse("Please select a client.", cmbClients);
    return cmbClients->ListIndex().has_value();
}

bool frmVisit::SaveVisit()
{
    if (!cmbEmployee->ListIndex()) {
        Refuse("Please select an employee.", cmbEmployee);
        return false;
    }
    if (!CheckClient())
        return false;
    scheduling::SaveVisit({
        .id = mDiaryID,
        .client = cmbClients->CurrentKey<ClientID>(),
        .employee = cmbEmployee->CurrentKey<EmployeeID>(),
        .day = txtDate->Date(),
        .purpose = txtPurpose->Text(),
        .notes = txtNotes->Text(),
        .status = ChosenStatus(),
    });
    return true;
}

void frmVisit::cmdSaveAndClose_Click()
{
    if (SaveVisit())
        Close();
}

void frmVisit::cmdDelete_Click()
{
    if (!Confirm("Are you sure you want to delete this visit?"))
        return;
    DeleteDiaryEntry(mDiaryID);
    Close();
}

} // namespace duzo::scheduling
