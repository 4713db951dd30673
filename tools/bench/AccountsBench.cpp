#include "Bench.h"

namespace duzo::bench {
namespace {

using AccountsBench = ProgramTest;

Duration TimeToClick(const Window& window, const QString& button)
{
    return Median([&] {
        window.Click(button);
        FinishPainting();
    });
}

TEST_F(AccountsBench, ListingPaymentsAndPurchases)
{
    OpenLargeBook();
    const Duration yardstick = EmptyWindowTime();
    ReportRatio("accounts: the payments to bank, against an empty window",
                TimeToClick(Menu("Financial", "Banking"), "cmdLoadCurrent"), yardstick, 4);

    const Window purchases = Menu("Financial", "Purchases made");
    purchases.EnterDate("dtpFrom", Today().addYears(-1).toString(Qt::ISODate));
    ReportRatio("accounts: a year's purchases, against an empty window", TimeToClick(purchases, "cmdShow"),
                yardstick, 4);
}

} // namespace
} // namespace duzo::bench
