#include "setup/windows/frmMiscellaneousSettings.h"

#include "core/windows/Questions.h"
#include "platform/values/Formats.h"
#include "platform/values/Text.h"
#include "scheduling/modCrunchers.h"

namespace duzo::setup {
namespace {

constexpr auto kNoNumber = "Please enter a valid numeric value.";

} // namespace

void frmMiscellaneousSettings::ShowYourself()
{
    frmMiscellaneousSettings().ShowModal();
}

frmMiscellaneousSettings::frmMiscellaneousSettings()
    : Form("frmMiscellaneousSettings", "Miscellaneous settings")
{
    LayOut();
    AddToolTips();
    SetCancelButton(cmdCancel);
    cmdCancel->CausesValidation = false;

    OnValidate(txtGSTPercentage, [this] { return EnteredTaxRate().has_value(); });
    OnValidate(txtAutoScheduleDays, &frmMiscellaneousSettings::txtAutoScheduleDays_Validate);
    On(txtDBVersion->DblClick, [this] { txtDBVersion->SetReadOnly(false); });
    OnClick(optMAPI, &frmMiscellaneousSettings::ShowBccAddress);
    OnClick(optVBSendMail, &frmMiscellaneousSettings::ShowBccAddress);
    OnClick(cmdCloseAndSave, &frmMiscellaneousSettings::cmdCloseAndSave_Click);
    OnClick(cmdCancel, &frmMiscellaneousSettings::cmdCancel_Click);

    Show(ReadProgramOptions());
    ClearFormDataChanged(this);
}

void frmMiscellaneousSettings::LayOut()
{
    const Fields figures{
        {"Tax percentage (in %)", txtGSTPercentage},
        {"No. of days to auto-schedule ahead", txtAutoScheduleDays},
        {"Next available invoice number", txtInvoiceNumber},
        {"Database Version", txtDBVersion},
    };
    const Column switches{
        chkShowDBSelection,       chkUseButtonsInDiary,           chkCalculateClientAmtsOwingOnPrint,
        chkEnableXRV4WebServices, chkCompactDatabaseBeforeUpload, chkEnableLogging};
    SetContents(Column{
        Row{Group{"Business", figures}, Grow(Group{"Program", switches})},
        Row{
            Grow(Group{"Accounting Method", Column{optAccrual, optCash}}),
            Grow(Group{"Display Name Format", Column{optFS, optSF}}),
            Grow(Group{"Invoice printing options", Column{optMSWordCompatible, optPDF}}),
        },
        Group{"Email options",
              Column{
                  Row{optVBSendMail, optMAPI, lblCCEmailAddress, txtCCEmailAddress},
                  lblDefaultEmailMessage,
                  txtDefaultEmailMessage,
              }},
        Row{lblAdobePath, txtAdobePath},
        Row{Stretch, cmdCloseAndSave, cmdCancel},
    });
    KeepRoomWhenHidden(lblCCEmailAddress);
    KeepRoomWhenHidden(txtCCEmailAddress);
}

void frmMiscellaneousSettings::AddToolTips()
{
    const std::pair<QWidget*, const char*> tips[] = {
        {chkCompactDatabaseBeforeUpload,
         "Compacts the database prior to upload to XRV 4 to reduce amount of data uploaded"},
        {chkEnableXRV4WebServices, "Enables XRV 4 Web service features"},
        {chkEnableLogging,
         "Records application activity to a text log file on your machine. (For error analysis purposes)"},
        {chkCalculateClientAmtsOwingOnPrint,
         "Recalculates amounts on printing invoices (Affects performance)"},
        {optVBSendMail, "This option sends Emails using your local mail client which must be running"},
        {optMAPI, "This option uses Kestro's Email Web Service to send Email on your behalf (These Emails "
                  "will NOT appear in Outlook)"},
        {lblCCEmailAddress, "When using the Kestro;s Email Server option. You can send a BCC of the Invoice "
                            "or document to this address"},
        {lblDefaultEmailMessage, "Enter the default message that will be sent with your emails in the body "
                                 "of the email. (Note only text supported)"},
        {lblAdobePath, "The full path with the executable name to your Adobe PDF Viewer. (Only if Kestros "
                       "Duzo cannot locate the Adobe Acrobat DC PDF Viewer)"},
    };
    for (const auto& [control, tip] : tips)
        control->setToolTip(tip);
}

void frmMiscellaneousSettings::Show(const ProgramOptions& options)
{
    txtGSTPercentage->SetText(options.taxRate.PercentText().replace(".", UserLocale().decimalPoint()));
    txtAutoScheduleDays->SetText(QString::number(options.daysAhead));
    txtInvoiceNumber->SetText(QString::number(options.nextInvoiceNumber));
    txtDBVersion->SetText(options.databaseVersion ? QString::number(*options.databaseVersion) : QString());
    (options.accrual ? optAccrual : optCash)->Choose();
    (options.nameFormat == NameFormat::FirstnameSurname ? optFS : optSF)->Choose();
    (options.emailByServer ? optMAPI : optVBSendMail)->Choose();
    (options.invoicesAsPdf ? optPDF : optMSWordCompatible)->Choose();
    txtCCEmailAddress->SetText(options.bccAddress);
    txtDefaultEmailMessage->SetText(options.emailMessage);
    txtAdobePath->SetText(options.pdfReader);
    chkCompactDatabaseBeforeUpload->SetTicked(options.compactBeforeUpload);
    chkEnableXRV4WebServices->SetTicked(options.webServices);
    chkShowDBSelection->SetTicked(options.showDatabaseChooser);
    chkUseButtonsInDiary->SetTicked(options.buttonsInDiary);
    chkEnableLogging->SetTicked(options.logging);
    chkCalculateClientAmtsOwingOnPrint->SetTicked(options.recalculateOnPrint);
}

ProgramOptions frmMiscellaneousSettings::Entered() const
{
    return {
        .taxRate = EnteredTaxRate().value(),
        .accrual = optAccrual->IsChosen(),
        .daysAhead = txtAutoScheduleDays->Text().toInt(),
        .nextInvoiceNumber = LeadingNumber(txtInvoiceNumber->Text()),
        .databaseVersion = txtDBVersion->Text().toInt(),
        .nameFormat = optFS->IsChosen() ? NameFormat::FirstnameSurname : NameFormat::SurnameFirstname,
        .emailByServer = optMAPI->IsChosen(),
        .bccAddress = txtCCEmailAddress->Text(),
        .emailMessage = txtDefaultEmailMessage->Text(),
        .invoicesAsPdf = optPDF->IsChosen(),
        .pdfReader = txtAdobePath->Text(),
        .compactBeforeUpload = chkCompactDatabaseBeforeUpload->IsTicked(),
        .webServices = chkEnableXRV4WebServices->IsTicked(),
        .showDatabaseChooser = chkShowDBSelection->IsTicked(),
        .buttonsInDiary = chkUseButtonsInDiary->IsTicked(),
        .logging = chkEnableLogging->IsTicked(),
        .recalculateOnPrint = chkCalculateClientAmtsOwingOnPrint->IsTicked(),
    };
}

std::optional<TaxRate> frmMiscellaneousSettings::EnteredTaxRate() const
{
    const auto rate =
        TaxRate::FromPercent(Trim(txtGSTPercentage->Text()).replace(UserLocale().decimalPoint(), "."));
    return rate && !rate->IsNegative() ? rate : std::nullopt;
}

bool frmMiscellaneousSettings::txtAutoScheduleDays_Validate()
{
    constexpr int kMostDays = 365;
    const auto days = ParseWholeNumber(txtAutoScheduleDays->Text()).value_or(0);
    if (days < 1)
        Refuse(kNoNumber);
    if (days < 0 || days > kMostDays)
        Refuse("Please enter a value between 1 to 365.");
    return days >= 1 && days <= kMostDays;
}

void frmMiscellaneousSettings::ShowBccAddress()
{
    lblCCEmailAddress->setVisible(optMAPI->IsChosen());
    txtCCEmailAddress->setVisible(optMAPI->IsChosen());
}

void frmMiscellaneousSettings::cmdCloseAndSave_Click()
{
    if (!EnteredTaxRate())
        return Refuse(kNoNumber, txtGSTPercentage);
    for (TextBox* box : {txtAutoScheduleDays, txtDBVersion}) {
        if (!ParseWholeNumber(box->Text()))
            return Refuse(kNoNumber, box);
    }
    SaveProgramOptions(Entered());
    if (txtAutoScheduleDays->DataChanged) {
        const BusyPointer busy;
        scheduling::AdvanceScheduleGlobally(scheduling::Generation::Rebuild);
    }
    Close();
}

void frmMiscellaneousSettings::cmdCancel_Click()
{
    if (!FormDataChanged(this) || ConfirmClosingUnsaved(kProgramTitle))
        Close();
}

} // namespace duzo::setup
