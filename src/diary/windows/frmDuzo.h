#pragma once

#include "diary/modJobs.h"
#include "platform/widgets/Widgets.h"

namespace duzo::diary {

/// The job editor. Service lines are written at once; the job's own fields wait for a save.
class frmDuzo : public Form {
public:
    /// Without a job, a new one; a client that is given is selected. Returns when the window is closed.
    static void ShowJob(DiaryID job, ClientID client);

private:
    frmDuzo(DiaryID job, ClientID client);

    void ConnectHandlers();
    void LayOut();
    void InitializeFields();
    void LoadJob();
    void LoadServices();
    bool FieldsAreValid();
    bool SaveJob();
    /// A line needs a job to belong to, so this saves a new job first.
    bool ReadyToSaveService();
    Money EnteredPrice() const;

    bool cmbClient_Validate();
    void grdServices_Click();
    void cmdExtraWork_Click();
    void cmdUpdate_Click();
    void cmdRemoveService_Click();
    void cmdSetDescriptionBasedOnServices_Click();
    void cmdAddPayment_Click();
    void cmdSaveOnly_Click();
    void cmdClose_Click();

    DiaryID mDiaryID;
    PaymentID mPaymentID;
    Money mTotalPrice;
    DiaryServiceID mDiaryServiceID; ///< the line that was last copied into the service and price boxes

    ComboBox* cmbStatus = new ComboBox(this, "cmbStatus", {.chars = 20});
    Label* lblHasBeenPaid =
        new Label(this, "lblHasBeenPaid", "This job has been added to a payment record.", LabelStyle::Strong);
    ComboBox* cmbClient = new ComboBox(this, "cmbClient", {.typing = Typing::LimitToList});
    Button* cmdAddPayment = new Button(this, "cmdAddPayment", "Add payment");
    DatePicker* dtpDate = new DatePicker(this, "dtpDate", {.withWeekday = true});
    Label* lblEmployee = new Label(this, "lblEmployee", "Employee");
    ComboBox* cmbEmployee = new ComboBox(this, "cmbEmployee", {.chars = 22});
    Label* lblInvoice_ID = new Label(this, "lblInvoice_ID", {}, LabelStyle::Strong);
    TextBox* txtJobDescription = new TextBox(this, "txtJobDescription");
    MemoBox* txtNotes = new MemoBox(this, "txtNotes", 4);

    Frame* fraServices = new Frame(this, "fraServices", "List of services (click an item to select) ");
    Grid* grdServices = new Grid(this, "grdServices");
    Label* lblServicesTotal = new Label(this, "lblServicesTotal", {}, LabelStyle::Strong);
    Button* cmdSetDescriptionBasedOnServices =
        new Button(this, "cmdSetDescriptionBasedOnServices", "Set job description based on services listed");
    ComboBox* cmbService = new ComboBox(this, "cmbService", {.typing = Typing::LimitToList});
    Label* lblPrice = new Label(this, "lblPrice");
    AmountBox* txtPrice = new AmountBox(this, "txtPrice");
    Button* cmdExtraWork = new Button(this, "cmdExtraWork", "Insert as new service");
    Button* cmdUpdate = new Button(this, "cmdUpdate", "Update service");
    Button* cmdRemoveService = new Button(this, "cmdRemoveService", "Remove service");

    Button* cmdSaveOnly = new Button(this, "cmdSaveOnly", "&Save");
    Button* cmdClose = new Button(this, "cmdClose", "&Cancel");
};

} // namespace duzo::diary
