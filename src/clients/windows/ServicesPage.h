#pragma once

#include "clients/modClientServices.h"
#include "clients/windows/ClientPage.h"

namespace duzo::clients {

/// The client's services, a tab for each over one set of fields. Edits wait here until a command writes them.
class ServicesPage : public ClientPage {
public:
    explicit ServicesPage(frmClients& window);

    /// Also forgets which service of the client shown before was on view.
    void LoadLists();
    /// Drops the edits that were not written.
    void LoadClientServicesIntoArray();
    ClientServices& Services() { return mServices; }

private:
    void LayOut();
    ClientService& CurrentService() { return mServices.at(tabServices->Current()); }
    void ShowService();
    void FillServiceFields(const ClientService& service);
    void ShowFrequencyIfRegular();
    void SaveClientServiceToArray();

    void cmbService_Click();
    void cmbJobType_Click();
    void chkSameScheduleAsMain_Click();
    bool txtPrice_Validate();
    bool cmbFrequency_Validate();
    void cmdAddNewService_Click();
    void cmdRemoveService_Click();

    ClientServices mServices;
    /// The fields are being filled from a service, and must not be copied back half-way.
    bool mShowingService = false;

    TabStrip* tabServices = new TabStrip(this, "tabServices");
    ComboBox* cmbService = new ComboBox(this, "cmbService", {.typing = Typing::LimitToList});
    Label* lblPrice = new Label(this, "lblPrice");
    AmountBox* txtPrice = new AmountBox(this, "txtPrice");
    MemoBox* txtJobNotes = new MemoBox(this, "txtJobNotes", 5);
    CheckBox* chkSameScheduleAsMain =
        new CheckBox(this, "chkSameScheduleAsMain", "Same schedule as the main service");
    Frame* fraDiffSchedule = new Frame(this, "fraDiffSchedule");
    ComboBox* cmbJobType = new ComboBox(this, "cmbJobType", {.chars = 14});
    Label* lblFrequency = new Label(this, "lblFrequency", "Frequency");
    ComboBox* cmbFrequency =
        new ComboBox(this, "cmbFrequency", {.typing = Typing::Free, .chars = 6, .keys = Keys::Digits});
    ComboBox* cmbEmployee = new ComboBox(this, "cmbEmployee", {.chars = 30});
    DatePicker* dtpServiceNextVisit = new DatePicker(this, "dtpServiceNextVisit", {.withWeekday = true});
    Button* cmdAddNewService = new Button(this, "cmdAddNewService", "Add new service?");
    Button* cmdRemoveService = new Button(this, "cmdRemoveService", "Remove Service?", "Remove service");
    Button* cmdReSchedule =
        new Button(this, "cmdReSchedule", "Create schedule based on the services shown above...");
};

} // namespace duzo::clients
