#include "diary/windows/frmDuzo.h"

#include "core/Balances.h"
#include "core/Choices.h"
#include "core/Globals.h"
#include "core/Holidays.h"
#include "core/JobStatusText.h"
#include "core/windows/Navigator.h"
#include "core/windows/Questions.h"
#include "core/windows/Refusals.h"
#include "core/windows/TypedAmounts.h"
#include "platform/values/Formats.h"

namespace duzo::diary {
namespace {

enum { colServiceID, colService, colPrice, colAccount };

/// In the order of the status list.
constexpr std::array kStatuses{DiaryStatus::Job, DiaryStatus::JobDone, DiaryStatus::JobCancelled,
                               DiaryStatus::JobInvoiced};

constexpr auto kNoAccount = "(No selected revenue account ), Please update in the Services screen.";

GridRow RowOf(const JobLine& line)
{
    return {
        .key = line.id,
        .cells = {line.service, line.code, line.price, line.account.isEmpty() ? kNoAccount : line.account}};
}

} // namespace

void frmDuzo::ShowJob(DiaryID job, ClientID client)
{
    frmDuzo(job, client).ShowModal();
}

frmDuzo::frmDuzo(DiaryID job, ClientID client) : Form("frmDuzo", "Duzo"), mDiaryID(job)
{
    LayOut();
    ConnectHandlers();
    InitializeFields();
    LoadJob();
    LoadServices();
    if (client)
        SelectComboByItemData(cmbClient, client);
    ClearFormDataChanged(this);
}

void frmDuzo::ConnectHandlers()
{
    OnValidate(cmbClient, &frmDuzo::cmbClient_Validate);
    OnLostFocus(txtPrice, [this] { txtPrice->SetAmount(EnteredPrice()); });
    OnClick(grdServices, &frmDuzo::grdServices_Click);
    On(grdServices->CurrentRowChanged, &frmDuzo::grdServices_Click);
    OnClick(cmdExtraWork, &frmDuzo::cmdExtraWork_Click);
    OnClick(cmdUpdate, &frmDuzo::cmdUpdate_Click);
    OnClick(cmdRemoveService, &frmDuzo::cmdRemoveService_Click);
    OnClick(cmdSetDescriptionBasedOnServices, &frmDuzo::cmdSetDescriptionBasedOnServices_Click);
    OnClick(cmdAddPayment, &frmDuzo::cmdAddPayment_Click);
    OnClick(cmdSaveOnly, &frmDuzo::cmdSaveOnly_Click);
    OnClick(cmdClose, &frmDuzo::cmdClose_Click);
    On(QueryClose, [this] {
        LeaveField();
        return true;
    });
    SetCancelButton(cmdClose);
}

void frmDuzo::LayOut()
{
    grdServices->SetColumns({{.heading = "Service ID", .hidden = true},
                             {.heading = "Service", .width = 1800},
                             {.heading = "Price", .kind = ColumnKind::Amount, .width = 1200},
                             {.heading = "Revenue Account"}});
    txtNotes->KeepHeight();
    SetContents(Column{
        Fields{
            {"Status", Row{cmbStatus, Stretch, lblHasBeenPaid}},
            {"Client", Row{cmbClient, cmdAddPayment}},
            {"Date of job", Row{dtpDate, lblEmployee, cmbEmployee, Stretch, lblInvoice_ID}},
            {"Job Description", txtJobDescription},
            {"Notes", txtNotes},
        },
        fraServices->With(Column{
            grdServices,
            Row{cmdSetDescriptionBasedOnServices, Stretch, lblServicesTotal},
            Row{"Service", cmbService, lblPrice, txtPrice},
            Row{cmdExtraWork, cmdUpdate, cmdRemoveService},
        }),
        Row{Stretch, cmdSaveOnly, cmdClose},
    });
    SetPreferredSize(720, 580);
}

void frmDuzo::InitializeFields()
{
    for (const char* status : kStatuses)
        cmbStatus->AddItem({JobStatusText(status)});
    LoadComboItems(cmbClient, ClientChoices());
    LoadComboItems(cmbService, ServiceChoices());
    LoadComboItems(cmbEmployee, EmployeesAsAdded());
    cmbStatus->Select(0);
    cmbEmployee->Select(0);
    lblPrice->setText("Price (" + gTaxName + " inc.)");
    txtPrice->SetAmount(Money());
}

void frmDuzo::LoadJob()
{
    const std::optional<Job> job = FindJob(mDiaryID);
    if (job) {
        SelectComboByItemData(cmbClient, job->client);
        SelectComboByItemData(cmbEmployee, job->employee);
        dtpDate->SetDate(job->day);
        txtJobDescription->SetText(job->description);
        txtNotes->SetText(job->notes);
        if (!cmbStatus->SelectText(JobStatusText(job->status)))
            cmbStatus->Select(0);
        lblInvoice_ID->setText(job->invoiceNumber ? "Inv No: " + *job->invoiceNumber : QString());
    }
    mPaymentID = job ? job->payment : PaymentID();
    lblHasBeenPaid->setVisible(bool(mPaymentID));
    cmdAddPayment->setText(mPaymentID ? "View payment" : "Add payment");
}

void frmDuzo::LoadServices()
{
    const std::vector<JobLine> lines = LinesOf(mDiaryID);
    grdServices->Fill(lines, RowOf);
    mTotalPrice = TotalOf(lines);
    lblServicesTotal->setText("Total = " + FormatCurrency(mTotalPrice));
}

bool frmDuzo::FieldsAreValid()
{
    if (!cmbClient_Validate() || !RequireChoice(cmbEmployee, "Please select an employee.") ||
        !RequireChoice(cmbStatus, "Please select the status of the job."))
        return false;
    const bool isHoliday = IsHoliday(dtpDate->Date());
    if (isHoliday)
        Refuse("The date you entered is a holiday.", dtpDate);
    return !isHoliday;
}

bool frmDuzo::SaveJob()
{
    if (!FieldsAreValid())
        return false;
    mDiaryID = diary::SaveJob({.id = mDiaryID,
                               .client = cmbClient->CurrentKey<ClientID>(),
                               .employee = cmbEmployee->CurrentKey<EmployeeID>(),
                               .day = dtpDate->Date(),
                               .status = kStatuses.at(*cmbStatus->ListIndex()),
                               .description = txtJobDescription->Text(),
                               .notes = txtNotes->Text()});
    return true;
}

bool frmDuzo::ReadyToSaveService()
{
    return (mDiaryID || SaveJob()) && RequireChoice(cmbService, "Please select a service.");
}

Money frmDuzo::EnteredPrice() const
{
    return AmountIn(txtPrice).RoundedHalfAwayFromZero();
}

bool frmDuzo::cmbClient_Validate()
{
    return RequireChoice(cmbClient, "Please select a client.");
}

void frmDuzo::grdServices_Click()
{
    const auto row = grdServices->CurrentRow();
    if (!row)
        return;
    mDiaryServiceID = grdServices->KeyAt<DiaryServiceID>(*row);
    SelectComboByItemData(cmbService, grdServices->Value<ServiceID>(*row, colServiceID));
    txtPrice->SetAmount(grdServices->Value<Money>(*row, colPrice));
}

void frmDuzo::cmdExtraWork_Click()
{
    if (!ReadyToSaveService())
        return;
    AddJobLine(mDiaryID, cmbService->CurrentKey<ServiceID>(), EnteredPrice());
    LoadServices();
}

void frmDuzo::cmdUpdate_Click()
{
    if (!ReadyToSaveService())
        return;
    if (!mDiaryServiceID)
        return Refuse("Please select a record to update.", grdServices);
    ChangeJobLine(mDiaryID, mDiaryServiceID, cmbService->CurrentKey<ServiceID>(), EnteredPrice());
    LoadServices();
}

void frmDuzo::cmdRemoveService_Click()
{
    const auto line = grdServices->CurrentKey<DiaryServiceID>();
    if (!line)
        return Refuse("Please select a service to delete.", grdServices);
    RemoveJobLine(mDiaryID, *line);
    LoadServices();
}

void frmDuzo::cmdSetDescriptionBasedOnServices_Click()
{
    QStringList codes;
    for (int row = 0; row < grdServices->RowCount(); ++row)
        codes << grdServices->Text(row, colService);
    txtJobDescription->SetText(codes.join(", "));
}

void frmDuzo::cmdAddPayment_Click()
{
    if (!SaveJob())
        return;
    const ClientID payer = GetClientStatusAndBillingClient(cmbClient->CurrentKey<ClientID>()).billingClient;
    if (mPaymentID)
        Navigate().OpenPayment(payer, mPaymentID, {}, {});
    else
        Navigate().OpenPayment(payer, {}, mTotalPrice, mDiaryID);
    LoadJob();
    LoadServices(); // the payment window can open this job in a second editor
}

void frmDuzo::cmdSaveOnly_Click()
{
    if (SaveJob())
        Close();
}

void frmDuzo::cmdClose_Click()
{
    if (!FormDataChanged(this) || ConfirmClosingUnsaved(kProgramTitle))
        Close();
}

} // namespace duzo::diary
