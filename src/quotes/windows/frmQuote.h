#pragma once

#include "core/Statuses.h"
#include "quotes/windows/ServiceRow.h"

#include <map>

namespace duzo::quotes {

/// The editor of a quote appointment. It has no Save button: a change is written when its box is left.
class frmQuote : public Form {
public:
    /// Returns at once. A window that is open already turns to this appointment.
    static void ShowQuote(DiaryID appointment);
    frmQuote();

private:
    void LayOut();
    void ConnectHandlers();
    void LoadQuote(const Appointment& appointment);
    void LoadServices();
    void AddRow();
    void DropLastRow();

    Appointment Entered() const;
    /// Empty while no option is chosen.
    QString ChosenStatus() const;
    void SaveIfChanged(auto Appointment::*field);
    void SaveQuote();
    void WritePendingEdit();

    void cmdExtraWork_Click();
    void cmdRemoveService_Click(int row);
    void cmdDeleteJob_Click();

    Appointment mRecorded; ///< what the controls held when the appointment was last loaded or written
    std::vector<ServiceRow*> mRows;

    ComboBox* cmbClient = new ComboBox(this, "cmbClient", {.typing = Typing::LimitToList});
    DatePicker* dtpDate = new DatePicker(this, "dtpDate", {.withWeekday = true});
    Frame* fraServices = new Frame(this, "fraServices", "Services");
    Button* cmdExtraWork = new Button(this, "cmdExtraWork", "Extra work?");
    Label* lblEmployee = new Label(this, "lblEmployee", "Employee");
    ComboBox* cmbEmployee = new ComboBox(this, "cmbEmployee", {.chars = 22});
    MemoBox* txtNotes = new MemoBox(this, "txtNotes", 4);
    OptionButton* optQuoteNotDone = new OptionButton(this, "optQuoteNotDone", "Not Done");
    OptionButton* optRejected = new OptionButton(this, "optRejected", "Rejected");
    OptionButton* optPending = new OptionButton(this, "optPending", "Pending");
    Button* cmdDeleteJob = new Button(this, "cmdDeleteJob", "Delete this quote?");
    Button* cmdClose = new Button(this, "cmdClose", "&Cancel");

    const std::map<QString, OptionButton*> mStatusOptions{{DiaryStatus::Quote, optQuoteNotDone},
                                                          {DiaryStatus::QuoteRejected, optRejected},
                                                          {DiaryStatus::QuotePending, optPending}};
};

} // namespace duzo::quotes
