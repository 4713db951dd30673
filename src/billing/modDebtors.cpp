#include "billing/modDebtors.h"

#include "core/BillingGroups.h"
#include "core/Connection.h"

namespace duzo::billing {

std::vector<OpenAccount> OpenAccounts(Standing standing, Accounts which)
{
    return ExecuteSQL("SELECT Client_ID, Display_Name, Status, Phone_1, Account_Balance FROM Clients "
                      "WHERE " +
                          kHoldsABalance +
                          " AND IIF(?, Account_Balance < 0, Account_Balance > 0) "
                          "AND (? OR Status IN ('Active', 'Billing address', 'Bad debtor')) "
                          "ORDER BY Display_Name, Client_ID",
                      standing == Standing::Debtor, which == Accounts::All)
        .Map([](const Record& row) {
            return OpenAccount{.client = row["Client_ID"].As<ClientID>(),
                               .name = row["Display_Name"].Text(),
                               .status = row["Status"].Text(),
                               .phone = row["Phone_1"].Text(),
                               .owing = -row["Account_Balance"].Amount()};
        });
}

} // namespace duzo::billing
