#include "clients/windows/BillingPage.h"

#include "clients/modClientLists.h"
#include "clients/windows/frmNewBillingAddress.h"
#include "core/Statuses.h"
#include "platform/widgets/LineUp.h"

#include <QScopedValueRollback>

namespace duzo::clients {

BillingPage::BillingPage(frmClients& window) : ClientPage(window, "fraBilling")
{
    LayOut();
    LoadComboItems(cmbInvoiceType,
                   QStringList{StatementType::WithJob, StatementType::None, StatementType::Monthly});
    OnClick(optBillSameAddress, &BillingPage::optBillSameAddress_Click);
    OnClick(optBillExistingAddress, &BillingPage::optBillExistingAddress_Click);
    OnClick(optBillNewAddress, &BillingPage::BillANewAddress);
    OnClick(cmbOtherAddressToBill, &BillingPage::cmbOtherAddressToBill_Click);
    OnClick(cmdEditExisingAddress, &BillingPage::cmdEditExisingAddress_Click);
    for (Input* field : std::initializer_list<Input*>{cmbInvoiceType, cmbWorkCoverLabel, dtDebtorSince})
        OnChange(field, [this] { mWindow.NoteDataChanged(); });
}

void BillingPage::LayOut()
{
    txtSampleBillingAddress->setToolTip("This address will appear on the invoice");
    txtSampleBillingAddress->setReadOnly(true);
    txtSampleBillingAddress->setFocusPolicy(Qt::ClickFocus);
    txtSampleBillingAddress->KeepHeight();
    fraBillExistingAddress->setEnabled(false);

    fraBillSameAddress->With(Row{
        Fields{
            {"Invoice type", cmbInvoiceType},
            {"Currently owing\nOutstanding amount", txtCurrentlyOwing},
            {lblDebtorSince, dtDebtorSince},
        },
        Gap,
        Grow(Column{"Invoices will be made out to", txtSampleBillingAddress}),
    });
    fraBillExistingAddress->With(Fields{
        {"Address to bill", Row{cmbOtherAddressToBill, cmdEditExisingAddress}},
        {"Work cover", Row{cmbWorkCoverLabel, txtClaimNumber, Stretch}},
        {Gap, Hint("(for work cover clients only - this number goes on the invoice)")},
    });
    LineUpFields({fraBillSameAddress, fraBillExistingAddress});
    SetContents(Column{
        Row{optBillSameAddress, optBillExistingAddress, optBillNewAddress},
        fraBillSameAddress,
        fraBillExistingAddress,
        Group{"Other invoicing options", Column{chkShowOutstanding, chkShowNextJobdate,
                                                chkInvoiceWithPastDuzo, chkStatementWithPayments}},
        Stretch,
    });
}

void BillingPage::LoadLists()
{
    LoadComboItems(cmbWorkCoverLabel, WorkCoverLabels());
    LoadComboItems(cmbOtherAddressToBill, PayerChoices(mWindow.CurrentClient()));
    cmbInvoiceType->Select(0);
    mBillingClientID = mWindow.CurrentClient();
    mRequiresStatement = false;
}

void BillingPage::ShowOptions(const InvoiceOptions& options)
{
    cmbWorkCoverLabel->SetText(options.workCoverLabel);
    chkShowOutstanding->SetTicked(options.withOutstanding);
    chkShowNextJobdate->SetTicked(options.withNextJob);
    chkInvoiceWithPastDuzo->SetTicked(options.withUnpaidPastDuzo);
    chkStatementWithPayments->SetTicked(options.statementWithPayments);
    mInvoiceWithTelNo = options.withTelNo;
}

void BillingPage::ShowChangedOptions(const InvoiceOptions& before, const InvoiceOptions& after)
{
    WithoutMarking([&] {
        if (before.withOutstanding != after.withOutstanding)
            chkShowOutstanding->SetTicked(after.withOutstanding);
        if (before.withNextJob != after.withNextJob)
            chkShowNextJobdate->SetTicked(after.withNextJob);
        if (before.withUnpaidPastDuzo != after.withUnpaidPastDuzo)
            chkInvoiceWithPastDuzo->SetTicked(after.withUnpaidPastDuzo);
    });
}

void BillingPage::ShowBillingDetails(const BillingDetails& details)
{
    WithoutMarking([&] {
        AutoCompleteCombo(cmbInvoiceType, details.statementType, true);
        txtClaimNumber->SetText(details.workCoverNumber);
        if (std::exchange(mRequiresStatement, details.requiresStatement) != details.requiresStatement)
            chkStatementWithPayments->SetTicked(details.requiresStatement);
        ShowPayer(details.payer);
    });
}

void BillingPage::ShowAmountOwing(Money owing, QDate debtorSince)
{
    WithoutMarking([&] {
        txtCurrentlyOwing->SetAmount(owing);
        dtDebtorSince->SetDate(debtorSince);
    });
    dtDebtorSince->setVisible(owing.IsPositive());
    lblDebtorSince->setVisible(owing.IsPositive());
}

void BillingPage::ShowPayer(ClientID payer)
{
    const QScopedValueRollback loading(mLoading, true);
    const bool paysForItself = payer == mWindow.CurrentClient();
    SelectComboByItemData(cmbOtherAddressToBill, paysForItself ? ClientID() : payer);
    (paysForItself ? optBillSameAddress : optBillExistingAddress)->Choose();
    mBillingClientID = payer;
}

void BillingPage::ShowSampleAddress(const QString& address)
{
    WithoutMarking([&] { txtSampleBillingAddress->SetText(address); });
}

BillingDetails BillingPage::Details() const
{
    return {.payer = mBillingClientID,
            .statementType = cmbInvoiceType->Text(),
            .workCoverNumber = txtClaimNumber->Text(),
            .debtorSince = dtDebtorSince->Date(),
            .requiresStatement = mRequiresStatement};
}

InvoiceOptions BillingPage::Options() const
{
    return {.workCoverLabel = cmbWorkCoverLabel->Text(),
            .withOutstanding = chkShowOutstanding->IsTicked(),
            .withNextJob = chkShowNextJobdate->IsTicked(),
            .withUnpaidPastDuzo = chkInvoiceWithPastDuzo->IsTicked(),
            .withTelNo = mInvoiceWithTelNo,
            .statementWithPayments = chkStatementWithPayments->IsTicked()};
}

bool BillingPage::OKToSave()
{
    if (!cmbInvoiceType->ListIndex())
        Refuse("Please select the invoicing type.", cmbInvoiceType);
    return cmbInvoiceType->ListIndex().has_value();
}

void BillingPage::BillingTargetChanged()
{
    fraBillSameAddress->setEnabled(!BillsAnotherAddress());
    fraBillExistingAddress->setEnabled(BillsAnotherAddress());
    mWindow.NoteDataChanged();
    TargetChanged.Raise();
}

void BillingPage::optBillSameAddress_Click()
{
    mBillingClientID = mWindow.CurrentClient();
    BillingTargetChanged();
}

void BillingPage::optBillExistingAddress_Click()
{
    cmbOtherAddressToBill_Click();
    BillingTargetChanged();
    if (!mLoading && mWindow.ListsPayments())
        Inform("Please note that you might need to manually transfer the existing payment record(s) of this "
               "client to the new billed client.\n\n"
               "You can use the Transfer payments under the Functions option.");
}

void BillingPage::BillANewAddress()
{
    const ClientID address = frmNewBillingAddress().ShowYourself();
    if (!address)
        return optBillSameAddress->Choose();
    LoadComboItems(cmbOtherAddressToBill, BillableClientChoices());
    SelectComboByItemData(cmbOtherAddressToBill, address);
    optBillExistingAddress->Choose();
}

void BillingPage::cmbOtherAddressToBill_Click()
{
    if (const auto payer = cmbOtherAddressToBill->CurrentKey<ClientID>())
        mBillingClientID = payer;
}

void BillingPage::cmdEditExisingAddress_Click()
{
    const auto payer = cmbOtherAddressToBill->CurrentKey<ClientID>();
    if (!payer)
        return Refuse("No address has been selected.");
    frmClients::Open(payer);
}

} // namespace duzo::clients
