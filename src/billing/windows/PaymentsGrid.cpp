#include "billing/windows/PaymentsGrid.h"

namespace duzo::billing {

PaymentsGrid::PaymentsGrid(QWidget* parent)
    : Grid(parent, "grdPayments",
           {
               {.heading = "Received from"},
               {.heading = "Date received", .kind = ColumnKind::Date},
               {.heading = "Amount", .kind = ColumnKind::Amount},
               {.heading = "Revenue account", .stretch = true},
               {.heading = "Paid By"},
               {.heading = "Amount of jobs being paid for", .kind = ColumnKind::Amount},
           })
{}

GridRow PaymentsGrid::RowOf(const ListedPayment& payment)
{
    return {.key = payment.id,
            .cells = {payment.payer, payment.received, payment.amount, payment.revenueAccounts.join(", "),
                      payment.method, payment.jobsAmount}};
}

} // namespace duzo::billing
