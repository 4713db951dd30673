#pragma once

#include "platform/widgets/Widgets.h"
#include "scheduling/modVisits.h"

namespace duzo::scheduling {

/// Creates, changes or deletes one visit.
class frmVisit : public Form {
public:
    /// Shows the visit, or without one a new visit to the client, and waits.
    static void ShowVisit(DiaryID visit, ClientID client);

private:
    frmVisit(DiaryID visit, ClientID client);

    void LoadVisit(ClientID client);
    void Display(const Visit& visit);
    QString ChosenStatus() const;
    bool CheckClient();
    /// False when a check refused it.
    bool SaveVisit();
    void cmdSaveAndClose_Click();
    void cmdDelete_Click();

    ComboBox* cmbClients = new ComboBox(this, "cmbClients", {.typing = Typing::LimitToList});
    DatePicker* txtDate = new DatePicker(this, "txtDate");
    MemoBox* txtPurpose = new MemoBox(this, "txtPurpose", 2);
    Label* lblEmployee = new Label(this, "lblEmployee", "Employee");
    ComboBox* cmbEmployee = new ComboBox(this, "cmbEmployee");
    MemoBox* txtNotes = new MemoBox(this, "txtNotes", 5);
    OptionButton* optNotDone = new OptionButton(this, "optNotDone", "Not done");
    OptionButton* optDone = new OptionButton(this, "optDone", "Done");
    OptionButton* optCancelled = new OptionButton(this, "optCancelled", "Cancelled");
    Button* cmdDelete = new Button(this, "cmdDelete", "Delete this visit");
    Button* cmdSaveAndClose = new Button(this, "cmdSaveAndClose", "&Save");
    Button* cmdClose = new Button(this, "cmdClose", "&Cancel");

    DiaryID mDiaryID;
};

} // namespace duzo::scheduling
