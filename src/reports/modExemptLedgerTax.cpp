#include "reports/modExemptLedgerTax.h"

#include "core/Connection.h"

namespace duzo::reports {

void ClearExemptLedgerTax()
{
    ExecuteSQL(R"(
        UPDATE General_Ledger_Entries SET GST_Included = 0
        WHERE (Payment_ID IN (SELECT Payment_ID FROM Payments WHERE Tax_Exempt)
               OR Purchase_ID IN (SELECT Purchase_ID FROM Purchases WHERE Tax_Exempt))
          AND GST_Included IS NOT 0)");
}

} // namespace duzo::reports
