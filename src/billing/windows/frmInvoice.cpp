#include "billing/windows/frmInvoice.h"

#include "billing/modInvoiceJobs.h"
#include "billing/modInvoiceLists.h"
#include "billing/windows/frmInvoiceNotesSelection.h"
#include "core/Balances.h"
#include "core/InvoiceNumbers.h"
#include "core/windows/Navigator.h"
#include "core/windows/Questions.h"
#include "platform/system/Clock.h"
#include "platform/values/Formats.h"
#include "platform/values/Text.h"
#include "scheduling/DiaryEntries.h"
#include "webservice/KWS.h"

namespace duzo::billing {
namespace {

bool IsEmptyOrAmount(const AmountBox* box)
{
    return box->Amount() || Trim(box->Text()).isEmpty();
}

void LogWithTime(const QString& text)
{
    gKWS->Log(text + FormatShortDate(Today()) + FormatDateTime(Now(), " HH:mm:ss"));
}

void RecomputeBalancesIfWanted()
{
    LogWithTime("cmdPrintInvoice_Click (RecalculateAmountOwingOfAllClients)->");
    if (!gRecalculateClientAmtsOwingOnPrint)
        return;
    RecomputeBilledClients();
    LogWithTime("cmdPrintInvoice_Click (RecalculateAmountOwingOfAllClients End)->");
}

} // namespace

bool frmInvoice::ShowYourself(InvoiceID invoice, ClientID client, DiaryID job)
{
    frmInvoice form(invoice, invoice ? DiaryID() : job);
    form.LoadClientsIntoCombo();
    if (invoice)
        form.LoadInvoiceDetails();
    else
        form.PresetNewInvoice(client);
    form.fraJobs->LoadAttachedDuzo(invoice);
    form.mInvoiceChanged = false;
    ClearFormDataChanged(&form);
    form.ShowModal();
    return form.mInvoiceSaved;
}

frmInvoice::frmInvoice(InvoiceID invoice, DiaryID job)
    : Form("frmInvoice", "Invoice"), mInvoiceID(invoice), mJobToAttach(job)
{
    LayOut();
    ConnectHandlers();
    LoadComboItems(cmbType, QStringList{"With job", "Monthly"});
    cmdEmailInvoice->setEnabled(false);
}

void frmInvoice::LayOut()
{
    chkActiveClients->setToolTip("Clients with Active and Billing Address status only");
    txtMadeOutTo->KeepHeight();
    txtInvoiceNotes->KeepHeight();
    SetContents(Column{
        Row{Grow(Fields{
                {"Billed client", Row{cmdBilledClient, chkActiveClients}},
                {"Invoice to", txtMadeOutTo},
                {"Invoice Description", txtInvoiceDescription},
                {"Invoice Notes", Row{txtInvoiceNotes, Column{cmdShowInvoiceNotes}}},
            }),
            Gap,
            Fields{
                {"Invoice generation date", dtInvoiceDate},
                {"Invoice Number", Row{txtInvoiceNumber, cmdGetLastNumber}},
                {"Type", cmbType},
                {Gap, chkIsPaid},
            }},
        Group{"Invoicing options", Column{chkShowOutstanding, chkShowNextJobdate,
                                          Row{chkInvoiceWithPastDuzo, Stretch, lblOutstanding}}},
        fraJobs,
        Row{cmdPrintInvoice, cmdEmailInvoice, chkPriceExcludesGST, Stretch, cmdSave, cmdSaveAndClose,
            cmdClose},
    });
    if (mJobToAttach)
        fraJobs->hide();
    SetPreferredSize(920, 0);
    SetCancelButton(cmdClose);
}

void frmInvoice::ConnectHandlers()
{
    for (Input* input : std::initializer_list<Input*>{
             txtMadeOutTo, txtInvoiceDescription, txtInvoiceNotes, dtInvoiceDate, txtInvoiceNumber, cmbType,
             chkShowOutstanding, chkShowNextJobdate, chkInvoiceWithPastDuzo, fraJobs->txtInvoiceAmount,
             fraJobs->txtGSTIncluded})
        OnChange(input, [this] { mInvoiceChanged = true; });
    OnClick(cmdBilledClient, &frmInvoice::cmdBilledClient_Click);
    OnClick(chkActiveClients, &frmInvoice::LoadClientsIntoCombo);
    OnClick(cmdShowInvoiceNotes, &frmInvoice::cmdShowInvoiceNotes_Click);
    OnClick(cmdGetLastNumber, [this] { txtInvoiceNumber->SetText(GetNextInvoiceNumber()); });
    OnClick(fraJobs->cmdShowListOfDuzo, &frmInvoice::cmdShowListOfDuzo_Click);
    OnClick(fraJobs->cmdRemoveJob, &frmInvoice::cmdRemoveJob_Click);
    OnClick(cmdPrintInvoice, &frmInvoice::cmdPrintInvoice_Click);
    OnClick(cmdEmailInvoice, [] { Navigate().EmailLastDocument(); });
    OnClick(cmdSave, &frmInvoice::cmdSave_Click);
    OnClick(cmdSaveAndClose, &frmInvoice::cmdSaveAndClose_Click);
    OnClick(cmdClose, &Form::RequestClose);
    On(QueryClose, [this] { return !FormDataChanged(this) || ConfirmClosingUnsaved(kProgramTitle); });
}

void frmInvoice::LoadClientsIntoCombo()
{
    LoadComboItems(cmdBilledClient,
                   BilledClientChoices(chkActiveClients->IsTicked() ? Payers::Active : Payers::All));
}

void frmInvoice::PresetNewInvoice(ClientID client)
{
    if (mJobToAttach)
        scheduling::RecalculateDiaryGST(mJobToAttach);
    SelectComboByItemData(cmdBilledClient, AccountPaidInto(client));
    cmbType->Select(0);
    txtInvoiceDescription->SetText("TAX INVOICE");
    txtInvoiceNumber->SetText(GetNextInvoiceNumber());
}

void frmInvoice::LoadInvoiceDetails()
{
    const std::optional<Invoice> invoice = FindInvoice(mInvoiceID);
    if (!invoice)
        return;
    // First, because choosing a client writes its present address into "Invoice to".
    SelectComboByItemData(cmdBilledClient, invoice->client);
    if (!invoice->generated.IsNull()) {
        dtInvoiceDate->SetDate(invoice->generated.day);
        mTimeGenerated = invoice->generated.time;
    }
    txtInvoiceDescription->SetText(invoice->description);
    txtMadeOutTo->SetText(invoice->madeOutTo);
    txtInvoiceNumber->SetText(invoice->number);
    txtInvoiceNotes->SetText(invoice->notes);
    AutoCompleteCombo(cmbType, invoice->type, true);
    chkIsPaid->SetTicked(invoice->paid);
}

void frmInvoice::cmdBilledClient_Click()
{
    mInvoiceChanged = true;
    const std::optional<BilledClient> client = FindBilledClient(cmdBilledClient->CurrentKey<ClientID>());
    if (!client)
        return;
    txtMadeOutTo->SetText(client->nameAndAddress);
    lblOutstanding->setText("Current outstanding amount is " + FormatCurrency(client->owing));
    chkShowOutstanding->SetTicked(client->options.showsOutstanding);
    chkShowNextJobdate->SetTicked(client->options.showsNextJob);
    chkInvoiceWithPastDuzo->SetTicked(client->options.showsUnpaidPastJobs);
}

void frmInvoice::cmdShowInvoiceNotes_Click()
{
    if (const QString note = Trim(frmInvoiceNotesSelection::ShowYourself()); !note.isEmpty())
        txtInvoiceNotes->SetText(note);
}

bool frmInvoice::IsInvoiceCreatedtoSaveInvoice()
{
    if (!cmdBilledClient->ListIndex())
        Refuse("Please select the billed client.", cmdBilledClient);
    else if (!IsAcceptableInvoiceNumber(txtInvoiceNumber->Text()))
        Refuse("Please enter the invoice number.", txtInvoiceNumber);
    else if (!cmbType->ListIndex())
        Refuse("Please select the type of this invoice.", cmbType);
    else if (!IsEmptyOrAmount(fraJobs->txtInvoiceAmount))
        Refuse("Please enter the total amount as a number.", fraJobs->txtInvoiceAmount);
    else if (!IsEmptyOrAmount(fraJobs->txtGSTIncluded))
        Refuse("Please enter the total tax as a number.", fraJobs->txtGSTIncluded);
    else
        return true;
    return false;
}

Invoice frmInvoice::Entered() const
{
    return {.id = mInvoiceID,
            .client = cmdBilledClient->CurrentKey<ClientID>(),
            .generated = {dtInvoiceDate->Date(), mTimeGenerated},
            .number = txtInvoiceNumber->Text(),
            .type = cmbType->Text(),
            .description = txtInvoiceDescription->Text(),
            .madeOutTo = txtMadeOutTo->Text(),
            .notes = txtInvoiceNotes->Text(),
            .paid = chkIsPaid->IsTicked(),
            .amount = fraJobs->txtInvoiceAmount->Amount(),
            .tax = fraJobs->txtGSTIncluded->Amount()};
}

bool frmInvoice::SaveInvoices()
{
    if (!IsInvoiceCreatedtoSaveInvoice())
        return false;
    const InvoicingOptions options{.showsOutstanding = chkShowOutstanding->IsTicked(),
                                   .showsNextJob = chkShowNextJobdate->IsTicked(),
                                   .showsUnpaidPastJobs = chkInvoiceWithPastDuzo->IsTicked()};
    mInvoiceID = SaveInvoice(Entered(), options, mJobToAttach);
    mInvoiceSaved = true;
    if (std::exchange(mJobToAttach, {}))
        fraJobs->LoadAttachedDuzo(mInvoiceID);
    mInvoiceChanged = false;
    return true;
}

void frmInvoice::cmdSave_Click()
{
    if (SaveInvoices())
        Close();
}

void frmInvoice::cmdSaveAndClose_Click()
{
    if (!SaveInvoices())
        return;
    if (!fraJobs->HasJobs() &&
        Confirm("You did not attach a job to this invoice.\n\nDo you want to attach a job first?",
                kProgramTitle))
        return cmdShowListOfDuzo_Click();
    Close();
}

void frmInvoice::cmdPrintInvoice_Click()
{
    if ((mInvoiceChanged || !mInvoiceID) && !SaveInvoices())
        return;
    if (!fraJobs->HasJobs())
        return Refuse("Please select jobs to included on the invoice.", fraJobs->cmdShowListOfDuzo);
    SetInvoicesToPrint({mInvoiceID});
    RecomputeBalancesIfWanted();
    Navigate().PrintInvoices(txtMadeOutTo->Text(), chkPriceExcludesGST->Chosen(), ChosenRendering(),
                             Delivery::Show);
    cmdEmailInvoice->setEnabled(true);
}

void frmInvoice::cmdShowListOfDuzo_Click()
{
    if (!cmdBilledClient->ListIndex())
        return Refuse("Please select a client first.", cmdBilledClient);
    if (!mInvoiceID && !SaveInvoices())
        return;
    const std::vector<AttachedJob> before = JobsAttachedTo(mInvoiceID);
    Navigate().AttachJobsToInvoice(cmdBilledClient->CurrentKey<ClientID>(), mInvoiceID);
    if (JobsAttachedTo(mInvoiceID) != before)
        StoreInvoiceTotals(mInvoiceID);
    fraJobs->LoadAttachedDuzo(mInvoiceID);
}

void frmInvoice::cmdRemoveJob_Click()
{
    const auto job = fraJobs->fgDuzo->CurrentKey<DiaryID>();
    if (!job)
        return Refuse("Please select a job to remove.");
    RemoveJobFromInvoice(*job);
    fraJobs->LoadAttachedDuzo(mInvoiceID);
}

} // namespace duzo::billing
