#pragma once

#include <string>

// Who pays for whom, for SQL. A client that names no payer pays for itself.

namespace duzo {

/// The key of the payer of the row of Clients in a query.
inline const std::string kPayerOfClient =
    "IIF(Clients.Billing_Client_ID > 0, Clients.Billing_Client_ID, Clients.Client_ID)";

/// The clients whose payer is bound as ?1: "... WHERE Client_ID IN " + kClientsBilledTo.
inline const std::string kClientsBilledTo = "(SELECT Client_ID FROM Clients WHERE Billing_Client_ID = ?1 "
                                            "OR (Client_ID = ?1 AND IFNULL(Billing_Client_ID, 0) <= 0))";

/// The rows of Clients that hold a balance. One that is billed to another does while others are billed to it.
inline const std::string kHoldsABalance =
    "(Is_Billed_To OR Client_ID IN (SELECT Billing_Client_ID FROM Clients))";

/// The key of the client whose balance the payments of the row of Clients go to: its payer or, when others
/// are billed to it, itself, because it is invoiced for them.
inline const std::string kAccountPaidInto =
    "IIF(Clients.Client_ID IN (SELECT Billing_Client_ID FROM Clients), Clients.Client_ID, " + kPayerOfClient +
    ")";

/// The clients whose payments go to the balance of the client bound as ?1.
inline const std::string kClientsPayingInto =
    "(SELECT Client_ID FROM Clients WHERE (Client_ID = ?1 OR Billing_Client_ID = ?1) AND " +
    kAccountPaidInto + " = ?1)";

} // namespace duzo
