#pragma once

#include "accounts/modTakings.h"
#include "platform/widgets/Widgets.h"

namespace duzo::accounts {

/// A tab of the banking window: the payments of one kind, and how much of them is deposited.
class DepositPage : public Panel {
public:
    enum class Kind { Cash, Cheques, Cards };

    DepositPage(QWidget* parent, Kind kind);

    /// Lists them with their ticks, which the amounts then follow.
    void LoadPayments(BankablePayments payments);
    /// With the ticks that they have now.
    const BankablePayments& Payments() const { return mPayments; }

    // Each tick sets them anew. Those of the cash and the cards can then be typed over.
    AmountBox* txtDeposited = nullptr;
    AmountBox* txtUnDeposited = nullptr; ///< only cash can be kept back

private:
    void CheckWhatIsTyped(AmountBox* box);
    void TakeTicks();
    void ShowAmounts();

    BankablePayments mPayments;

    Grid* grdPayments = nullptr;
    CheckBox* chkTickUntickAll = nullptr;
    TotalBox* lblReceived = nullptr;
};

} // namespace duzo::accounts
