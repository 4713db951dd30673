#include "accounts/windows/frmPurchase.h"

#include "accounts/modSuppliers.h"
#include "accounts/windows/Texts.h"
#include "accounts/windows/frmSuppliers.h"
#include "core/Tax.h"
#include "core/windows/Questions.h"
#include "core/windows/TypedAmounts.h"
#include "platform/system/Clock.h"

#include <QClipboard>

namespace duzo::accounts {
namespace {

/// What a purchase without a date shows: a day that nobody takes for a real one.
const QDate kDateZero(1899, 12, 30);

QString PercentText(std::optional<double> percent)
{
    return percent ? UserLocale().toString(*percent, 'g', QLocale::FloatingPointShortest) : QString();
}

std::optional<double> ParsePercent(const QString& text)
{
    bool isNumber = false;
    const double percent = UserLocale().toDouble(text, &isNumber);
    return isNumber ? std::optional(percent) : std::nullopt;
}

} // namespace

void frmPurchase::ShowYourself(PurchaseID purchase)
{
    frmPurchase form(purchase);
    form.ShowModal();
}

frmPurchase::frmPurchase(PurchaseID purchase) : Form("frmPurchase", "Purchase"), mPurchaseID(purchase)
{
    LayOut();
    ConnectHandlers();
    LoadComboItems(cmbSupplier, SupplierChoices());
    cmbPaymentMethod->Load();
    if (const auto stored = FindPurchase(purchase))
        LoadPurchaseDetails(*stored);
    else
        ClearPurchaseFields();
    fraExpenseAccounts->LoadAccounts(purchase);
    mLoading = false;
    ClearFormDataChanged(this);
}

void frmPurchase::LayOut()
{
    auto* lblGST = new Label(this, "lblGST", TaxCaption());
    const Fields details{
        {"Purchased from", Grow(Row{cmbSupplier, cmdShowSuppliers}), "Date purchased", dtpDatePurchased},
        {"Item purchased", cmbItemPurchased, "Invoice number", txtInvoiceNumber},
        {"Cost", Row{txtCost, cmdCopy, lblGST, txtGST, chkTaxExempt, Stretch}},
        {"Payment method", Row{cmbPaymentMethod, cmdShowPaymentMethods}, lblChequeNumber, txtChequeNumber},
        {"Notes", txtNotes},
    };
    const Fields asset{
        {"Serial number", txtSerialNumber},
        {"Model", txtModel},
        {"Depreciation (%)", txtDepreciation},
    };
    SetContents(Column{
        Group{"Purchase details", details},
        Grow(Row{Grow(fraExpenseAccounts), Gap, Column{chkCapital, fraCapital->With(asset), Stretch}}),
        Row{Stretch, cmdSaveOnly, cmdClose},
    });
    for (QWidget* onDemand : std::initializer_list<QWidget*>{lblChequeNumber, txtChequeNumber, fraCapital}) {
        KeepRoomWhenHidden(onDemand);
        onDemand->hide();
    }
    txtDepreciation->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SetPreferredSize(840, 580);
    SetTabOrder({cmbSupplier, cmdShowSuppliers, dtpDatePurchased, cmbItemPurchased, txtInvoiceNumber, txtCost,
                 cmdCopy, txtGST, chkTaxExempt, cmbPaymentMethod, cmdShowPaymentMethods, txtChequeNumber,
                 txtNotes, chkCapital, txtSerialNumber, txtModel, txtDepreciation});
    SetCancelButton(cmdShowPaymentMethods);
    cmdClose->CausesValidation = false;
}

void frmPurchase::ConnectHandlers()
{
    OnClick(cmbSupplier, &frmPurchase::cmbSupplier_Click);
    OnClick(cmdShowSuppliers, &frmPurchase::cmdShowSuppliers_Click);
    OnClick(cmbItemPurchased,
            [this] { cmbItemPurchased->setToolTip(cmbItemPurchased->Text().toHtmlEscaped()); });
    OnValidate(txtCost, [this] {
        ShowAsCurrency(txtCost);
        WorkOutTax();
        return true;
    });
    OnClick(cmdCopy, [this] { QGuiApplication::clipboard()->setText(txtCost->Text()); });
    OnClick(chkTaxExempt, [this] {
        if (chkTaxExempt->IsTicked() || txtCost->Amount())
            WorkOutTax();
    });
    OnChange(cmbPaymentMethod, &frmPurchase::DisplayChequeNumber);
    OnClick(cmdShowPaymentMethods, [this] { cmbPaymentMethod->OpenPicker(); });
    OnClick(chkCapital, &frmPurchase::chkCapital_Click);
    OnClick(cmdSaveOnly, &frmPurchase::cmdSaveOnly_Click);
    OnClick(cmdClose, &frmPurchase::cmdClose_Click);
}

void frmPurchase::ClearPurchaseFields()
{
    LoadPurchaseDetails({.purchased = {Today()}});
    cmbPaymentMethod->SetText(PaymentMethod::Cash);
}

void frmPurchase::LoadPurchaseDetails(const Purchase& purchase)
{
    // Choosing the supplier empties the item, and the exemption empties the tax: the order matters.
    SelectComboByItemData(cmbSupplier, purchase.supplier);
    cmbItemPurchased->SetText(purchase.item);
    txtCost->SetAmount(purchase.cost);
    txtGST->SetAmount(purchase.tax.value_or(Money()));
    chkTaxExempt->SetTicked(purchase.taxExempt);

    const DateTime purchased = purchase.purchased.IsNull() ? DateTime{kDateZero} : purchase.purchased;
    dtpDatePurchased->SetDate(purchased.day);
    mTimePurchased = purchased.time;
    txtNotes->SetText(purchase.notes);
    txtInvoiceNumber->SetText(purchase.invoiceNumber);
    cmbPaymentMethod->ShowStored(purchase.method);
    txtChequeNumber->SetText(purchase.chequeNumber);

    chkCapital->SetTicked(purchase.capital);
    txtSerialNumber->SetText(purchase.serialNumber);
    txtModel->SetText(purchase.model);
    txtDepreciation->SetText(PercentText(purchase.depreciation));
}

void frmPurchase::cmbSupplier_Click()
{
    const auto supplier = FindSupplier(cmbSupplier->CurrentKey<SupplierID>());
    if (!supplier)
        return;
    LoadComboItems(cmbItemPurchased, ItemsBoughtFrom(supplier->id));
    if (mLoading)
        return;
    fraExpenseAccounts->Propose(supplier->account);
    AutoCompleteCombo(cmbPaymentMethod, supplier->method, true);
}

void frmPurchase::cmdShowSuppliers_Click()
{
    const QString item = cmbItemPurchased->Text();
    const SupplierID supplier = frmSuppliers::PickSupplier(cmbSupplier->CurrentKey<SupplierID>());
    LoadComboItems(cmbSupplier, SupplierChoices());
    SelectComboByItemData(cmbSupplier, supplier);
    cmbItemPurchased->SetText(item);
}

void frmPurchase::WorkOutTax()
{
    txtGST->SetAmount(TaxWithin(AmountIn(txtCost), chkTaxExempt->IsTicked()));
}

void frmPurchase::DisplayChequeNumber()
{
    lblChequeNumber->setVisible(cmbPaymentMethod->IsCheque());
    txtChequeNumber->setVisible(cmbPaymentMethod->IsCheque());
}

void frmPurchase::chkCapital_Click()
{
    fraCapital->setVisible(chkCapital->IsTicked());
    if (chkCapital->IsTicked() && !mLoading)
        SetFocus(txtSerialNumber);
}

bool frmPurchase::ValidatePurchase()
{
    if (!cmbSupplier->ListIndex())
        Refuse("Please select a supplier.", cmbSupplier);
    else if (AmountIn(txtCost).IsZero())
        Refuse(kInvalidAmount, txtCost);
    else
        return true;
    return false;
}

Purchase frmPurchase::Entered() const
{
    return {
        .id = mPurchaseID,
        .supplier = cmbSupplier->CurrentKey<SupplierID>(),
        .item = cmbItemPurchased->Text(),
        .cost = AmountIn(txtCost),
        .tax = txtGST->Amount(),
        .taxExempt = chkTaxExempt->IsTicked(),
        .purchased = {dtpDatePurchased->Date(), mTimePurchased},
        .notes = txtNotes->Text(),
        .invoiceNumber = txtInvoiceNumber->Text(),
        .method = cmbPaymentMethod->Text(),
        .chequeNumber = txtChequeNumber->Text(),
        .capital = chkCapital->IsTicked(),
        .serialNumber = txtSerialNumber->Text(),
        .model = txtModel->Text(),
        .depreciation = ParsePercent(txtDepreciation->Text()),
    };
}

bool frmPurchase::SavePurchaseDetails()
{
    if (!ValidatePurchase())
        return false;
    mPurchaseID = SavePurchase(Entered());
    return true;
}

PurchaseID frmPurchase::StoredPurchase()
{
    if (!mPurchaseID)
        SavePurchaseDetails();
    return mPurchaseID;
}

void frmPurchase::cmdSaveOnly_Click()
{
    if (SavePurchaseDetails())
        Close();
}

void frmPurchase::cmdClose_Click()
{
    const auto cost = txtCost->Amount();
    if (mPurchaseID && !(cost && IsTotalEqual(fraExpenseAccounts->Lines(), *cost)))
        return Refuse(
            "This purchase record requires that the cost should match with the total amount of accounts.");
    if (!FormDataChanged(this) || ConfirmClosingUnsaved(kProgramTitle))
        Close();
}

} // namespace duzo::accounts
