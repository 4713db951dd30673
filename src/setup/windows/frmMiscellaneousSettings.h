#pragma once

#include "platform/widgets/Widgets.h"
#include "setup/modProgramOptions.h"

namespace duzo::setup {

/// The program's options.
class frmMiscellaneousSettings : public Form {
public:
    static void ShowYourself();

private:
    frmMiscellaneousSettings();

    void LayOut();
    void AddToolTips();
    void Show(const ProgramOptions& options);
    ProgramOptions Entered() const;
    std::optional<TaxRate> EnteredTaxRate() const;

    bool txtAutoScheduleDays_Validate();
    void ShowBccAddress();
    void cmdCloseAndSave_Click();
    void cmdCancel_Click();

    TextBox* txtGSTPercentage = new TextBox(this, "txtGSTPercentage", {.chars = 10, .keys = Keys::Amount});
    TextBox* txtAutoScheduleDays =
        new TextBox(this, "txtAutoScheduleDays", {.chars = 10, .keys = Keys::Digits});
    TextBox* txtInvoiceNumber =
        new TextBox(this, "txtInvoiceNumber", {.chars = 10, .maxLength = 15, .keys = Keys::Digits});
    TextBox* txtDBVersion =
        new TextBox(this, "txtDBVersion", {.chars = 10, .maxLength = 9, .readOnly = true});
    OptionButton* optAccrual = new OptionButton(this, "optAccrual", "Accrual");
    OptionButton* optCash = new OptionButton(this, "optCash", "Cash");
    OptionButton* optFS = new OptionButton(this, "optFS", "Firstname Surname");
    OptionButton* optSF = new OptionButton(this, "optSF", "Surname, Firstname");
    OptionButton* optMSWordCompatible = new OptionButton(this, "optMSWordCompatible", "MS Word Compatible");
    OptionButton* optPDF = new OptionButton(this, "optPDF", "PDF");
    OptionButton* optVBSendMail = new OptionButton(this, "optVBSendMail", "Local Mail Client");
    OptionButton* optMAPI = new OptionButton(this, "optMAPI", "Kestro's Email Server");
    Label* lblCCEmailAddress = new Label(this, "lblCCEmailAddress", "BCC Email Address");
    TextBox* txtCCEmailAddress = new TextBox(this, "txtCCEmailAddress");
    Label* lblDefaultEmailMessage = new Label(this, "lblDefaultEmailMessage", "Default Email Text Message");
    MemoBox* txtDefaultEmailMessage = new MemoBox(this, "txtDefaultEmailMessage", 4);
    Label* lblAdobePath = new Label(this, "lblAdobePath", "Adobe Path:");
    TextBox* txtAdobePath = new TextBox(this, "txtAdobePath");
    CheckBox* chkShowDBSelection =
        new CheckBox(this, "chkShowDBSelection", "Show database selection during start up");
    CheckBox* chkUseButtonsInDiary = new CheckBox(this, "chkUseButtonsInDiary", "Use buttons in Diary");
    CheckBox* chkCalculateClientAmtsOwingOnPrint =
        new CheckBox(this, "chkCalculateClientAmtsOwingOnPrint",
                     "Enable Recalculate Amounts owing of all Clients on Print");
    CheckBox* chkEnableXRV4WebServices =
        new CheckBox(this, "chkEnableXRV4WebServices", "Enable XRV 4 Web Services");
    CheckBox* chkCompactDatabaseBeforeUpload =
        new CheckBox(this, "chkCompactDatabaseBeforeUpload", "Compact database before database upload");
    CheckBox* chkEnableLogging = new CheckBox(this, "chkEnableLogging", "Enable Logging");
    Button* cmdCloseAndSave = new Button(this, "cmdCloseAndSave", "&Save");
    Button* cmdCancel = new Button(this, "cmdCancel", "&Cancel");
};

} // namespace duzo::setup
