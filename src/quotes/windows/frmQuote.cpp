#include "quotes/windows/frmQuote.h"

#include "core/Choices.h"
#include "core/windows/Navigator.h"
#include "core/windows/Refusals.h"
#include "scheduling/DiaryEntries.h"

namespace duzo::quotes {
namespace {

void RefreshJobLists()
{
    Navigate().RefreshClientJobs();
    Navigate().RefreshDiary();
}

} // namespace

void frmQuote::ShowQuote(DiaryID appointment)
{
    frmQuote& window = Instance<frmQuote>();
    window.WritePendingEdit();
    const auto found = FindAppointment(appointment);
    if (!found) {
        Alert("Sorry, I can't find this quote record! I won't be able to load this quote.");
        if (!window.IsOpen())
            RefreshJobLists(); // as closing an open one does
        return window.Close();
    }
    RecalculateSummaries(appointment);
    window.LoadQuote(*found);
    window.LoadServices();
    SetFocus(window.cmbClient);
    window.ShowOrBringToFront();
}

frmQuote::frmQuote() : Form("frmQuote", "Quote")
{
    LayOut();
    ConnectHandlers();
}

void frmQuote::LayOut()
{
    SetContents(Column{
        Fields{
            {"Which client", cmbClient},
            {"Date of quote", dtpDate},
            {fraServices->With(Column{})},
            {lblEmployee, cmbEmployee},
            {"Notes", txtNotes},
            {"Status", Row{optQuoteNotDone, optRejected, optPending, Stretch}},
        },
        Row{cmdDeleteJob, Stretch, cmdClose},
    });
    AddRow();
    txtNotes->KeepHeight();
    SetCancelButton(cmdClose);
    // An appointment whose client has gone can still be closed or deleted.
    cmdClose->CausesValidation = false;
    cmdDeleteJob->CausesValidation = false;
}

void frmQuote::SaveIfChanged(auto Appointment::*field)
{
    if (Entered().*field != mRecorded.*field)
        SaveQuote();
}

void frmQuote::ConnectHandlers()
{
    OnValidate(cmbClient, [this] { return RequireChoice(cmbClient, "Please select a client."); });
    OnLostFocus(cmbClient, [this] { SaveIfChanged(&Appointment::client); });
    OnChange(dtpDate, [this] { SaveIfChanged(&Appointment::day); });
    OnLostFocus(dtpDate, [this] { dtpDate->FinishEditing(); });
    OnLostFocus(cmbEmployee, [this] { SaveIfChanged(&Appointment::employee); });
    OnGotFocus(txtNotes, [this] { txtNotes->selectAll(); });
    OnLostFocus(txtNotes, [this] { SaveIfChanged(&Appointment::notes); });
    for (const auto& [status, option] : mStatusOptions)
        OnClick(option, [this] { SaveIfChanged(&Appointment::status); });
    OnClick(cmdExtraWork, &frmQuote::cmdExtraWork_Click);
    OnClick(cmdDeleteJob, &frmQuote::cmdDeleteJob_Click);
    OnClick(cmdClose, &Form::RequestClose);
    On(QueryClose, [this] {
        WritePendingEdit();
        return true;
    });
    On(Closed, RefreshJobLists);
}

void frmQuote::LoadQuote(const Appointment& appointment)
{
    // Recorded first, so that the date and the status are not taken for edits as they are shown.
    mRecorded = appointment;
    LoadComboItems(cmbClient, ClientChoices());
    SelectComboByItemData(cmbClient, appointment.client);
    dtpDate->SetDate(appointment.day);
    LoadComboItems(cmbEmployee, EmployeesAsAdded());
    SelectComboByItemData(cmbEmployee, appointment.employee);
    txtNotes->SetText(appointment.notes);
    for (const auto& [status, option] : mStatusOptions) {
        if (status == appointment.status)
            option->Choose();
        else
            option->Unchoose();
    }
    mRecorded = Entered();
}

void frmQuote::LoadServices()
{
    std::vector<AppointmentLine> lines = LinesOf(mRecorded.id);
    if (lines.empty())
        lines.emplace_back();
    while (mRows.size() < lines.size())
        AddRow();
    while (mRows.size() > lines.size())
        DropLastRow();

    const ListItems services = ServiceCodeChoices();
    for (std::size_t row = 0; row < lines.size(); ++row)
        mRows[row]->Display(mRecorded.id, lines[row], services);
}

void frmQuote::AddRow()
{
    const int row = static_cast<int>(mRows.size());
    Button* button = cmdExtraWork;
    if (row > 0) {
        button = new Button(this, ServiceRow::NameOf("cmdRemoveService", row), "(remove)");
        OnClick(button, [this, row] { cmdRemoveService_Click(row); });
    }
    mRows.push_back(new ServiceRow(fraServices, row, button));
    fraServices->layout()->addWidget(mRows.back());
    mRows.back()->show();
}

void frmQuote::DropLastRow()
{
    mRows.back()->setParent(nullptr);
    DeleteWhenIdle(mRows.back());
    mRows.pop_back();
}

Appointment frmQuote::Entered() const
{
    return {.id = mRecorded.id,
            .client = cmbClient->CurrentKey<ClientID>(),
            .day = dtpDate->Date(),
            .employee = cmbEmployee->CurrentKey<EmployeeID>(),
            .notes = txtNotes->Text(),
            .status = ChosenStatus()};
}

QString frmQuote::ChosenStatus() const
{
    for (const auto& [status, option] : mStatusOptions) {
        if (option->IsChosen())
            return status;
    }
    return {};
}

void frmQuote::SaveQuote()
{
    const Appointment appointment = Entered();
    if (!appointment.client)
        return Refuse("Please select a quote client.");
    if (!appointment.employee)
        return Refuse("Please select the employee.");
    SaveAppointment(appointment, mRecorded);
    mRecorded = appointment;
}

// Should the write fail, the box has been left all the same, so a second try at closing succeeds.
void frmQuote::WritePendingEdit()
{
    SetFocus(cmdClose);
}

void frmQuote::cmdExtraWork_Click()
{
    AddExtraWork(mRecorded.id);
    LoadServices();
}

void frmQuote::cmdRemoveService_Click(int row)
{
    RemoveAppointmentLine(mRecorded.id, mRows.at(row)->Line());
    SetFocus(cmdExtraWork); // the button that has it may be about to go
    LoadServices();
}

void frmQuote::cmdDeleteJob_Click()
{
    const Message question{.text = "Are you sure you want to delete this job?",
                           .icon = Icon::Question,
                           .buttons = Buttons::OkCancel,
                           .title = kProgramTitle};
    if (ShowMessage(question) != Answer::Ok)
        return;
    scheduling::DeleteDiaryEntry(mRecorded.id);
    Close();
}

} // namespace duzo::quotes
