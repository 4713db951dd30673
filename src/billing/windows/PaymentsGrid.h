#pragma once

#include "billing/modPaymentLists.h"
#include "platform/widgets/Grid.h"

namespace duzo::billing {

/// A list of payments, each beside what it pays for.
class PaymentsGrid : public Grid {
public:
    enum { colPayer };

    explicit PaymentsGrid(QWidget* parent);

    static GridRow RowOf(const ListedPayment& payment);
};

} // namespace duzo::billing
