#include "accounts/windows/DepositPage.h"

#include "accounts/windows/Texts.h"
#include "core/windows/TypedAmounts.h"
#include "platform/widgets/ColourKey.h"

#include <set>

namespace duzo::accounts {
namespace {

using Kind = DepositPage::Kind;

struct Design {
    const char* grid;
    const char* tickAll;
    const char* received;
    const char* receivedCaption;
    const char* deposited;
    const char* depositedCaption;
    TextOptions depositedOptions;
};

/// By Kind.
const Design kDesigns[] = {
    {"grdCash",
     "chkTickUntickAll",
     "lblCashReceived",
     "Total cash received",
     "txtCashAmountDeposited",
     "Cash deposited",
     {.keys = Keys::Amount}},
    {"grdCheques",
     "chkTickUntickAll2",
     "lblTotalChequeAmount",
     "Total cheque amount",
     "txtChequeDeposited",
     "Cheque deposited",
     {.readOnly = true}},
    {"grdVisa_Master",
     "chkTickUntickAll3",
     "lblVisa_and_Master_Received",
     "Total other received",
     "txtVisa_and_Master_Amount_Deposited",
     "Other deposited",
     {}},
};

std::vector<GridColumn> ColumnsFor(Kind kind)
{
    const bool cheques = kind == Kind::Cheques;
    return {
        {.heading = "Payment date", .kind = ColumnKind::Date},
        {.heading = cheques ? "Account" : "Client", .stretch = true},
        {.heading = "Amount", .kind = ColumnKind::Amount, .width = 1400},
        {.heading = "Cheque No.", .hidden = !cheques},
        {.heading = "Banked?", .kind = ColumnKind::Tick, .editable = true},
    };
}

GridRow ToRow(const BankablePayment& payment)
{
    return {
        .key = payment.id,
        .colour = payment.linkedToDeletedBanking ? RowColour::kOrange : RowColour::kNone,
        .cells = {payment.received, payment.client, payment.amount, payment.chequeNumber, payment.ticked}};
}

} // namespace

DepositPage::DepositPage(QWidget* parent, Kind kind) : Panel(parent, "DepositPage")
{
    const Design& design = kDesigns[static_cast<int>(kind)];
    grdPayments = new Grid(this, design.grid, ColumnsFor(kind));
    chkTickUntickAll = new CheckBox(this, design.tickAll, "Tick/Untick all");
    lblReceived = new TotalBox(this, design.received);
    txtDeposited = new AmountBox(this, design.deposited, design.depositedOptions);

    const auto amounts = [&]() -> Item {
        if (kind != Kind::Cash)
            return Fields{{design.receivedCaption, lblReceived}, {design.depositedCaption, txtDeposited}};
        txtUnDeposited = new AmountBox(this, "txtCashAmountUnDeposited");
        CheckWhatIsTyped(txtDeposited);
        CheckWhatIsTyped(txtUnDeposited);
        return Fields{{design.receivedCaption, lblReceived},
                      {design.depositedCaption, txtDeposited},
                      {"Cash undeposited", txtUnDeposited}};
    };
    auto* legend =
        new ColourKey(this, "legend", {{RowColour::kOrange, "- linked to deleted banking record"}});
    SetContents(Column{
        Row{Stretch, chkTickUntickAll},
        Grow(grdPayments),
        Row{Column{legend, Stretch}, Stretch, amounts()},
    });

    On(grdPayments->AfterEdit, [this](int, int) { TakeTicks(); });
    OnClick(chkTickUntickAll, [this] {
        grdPayments->SetAllTicks(chkTickUntickAll->IsTicked());
        TakeTicks();
    });
    ShowAmounts();
}

void DepositPage::CheckWhatIsTyped(AmountBox* box)
{
    OnValidate(box, [box] {
        ShowAsCurrency(box);
        if (!box->Amount())
            Refuse(kInvalidAmount);
        return box->Amount().has_value();
    });
}

void DepositPage::LoadPayments(BankablePayments payments)
{
    mPayments = std::move(payments);
    grdPayments->Fill(mPayments, ToRow);
    grdPayments->Select(0);
    ShowAmounts();
}

void DepositPage::TakeTicks()
{
    const auto keys = grdPayments->TickedKeys<PaymentID>();
    const std::set ticked(keys.begin(), keys.end());
    for (BankablePayment& payment : mPayments)
        payment.ticked = ticked.contains(payment.id);
    ShowAmounts();
}

void DepositPage::ShowAmounts()
{
    lblReceived->SetAmount(TotalOf(mPayments));
    txtDeposited->SetAmount(SumTickedAmounts(mPayments));
    if (txtUnDeposited)
        txtUnDeposited->SetAmount(SumUntickedAmounts(mPayments));
}

} // namespace duzo::accounts
