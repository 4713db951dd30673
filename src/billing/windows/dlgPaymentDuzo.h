#pragma once

#include "core/Keys.h"
#include "platform/widgets/Widgets.h"

namespace duzo::billing {

/// Where the jobs that a payment covers are ticked. Each tick is stored as it is made.
class dlgPaymentDuzo : public Form {
public:
    static void ShowPayment(PaymentID payment);

private:
    explicit dlgPaymentDuzo(PaymentID payment);

    void LoadDuzo();

    PaymentID mPayment;
    Grid* grdDuzo;
};

} // namespace duzo::billing
