#pragma once

#include "core/Keys.h"
#include "platform/values/Money.h"

// A billing group is all the clients that one client pays for, itself included unless it is billed to
// another. Its balance, the group's payments less its done jobs, is stored on the payer. Every client is in
// exactly one group: one that is billed to another keeps 0, or the balance of those that are still billed to
// it. In that case its own jobs go to its payer, but its payments stay with the balance that it holds.

namespace duzo {

struct ClientBillingInfo {
    ClientID client;
    ClientID billingClient; ///< the client itself when it pays for itself; none when there is no such client
    QString status;
};

ClientBillingInfo GetClientStatusAndBillingClient(ClientID client);

/// The client itself when others are billed to it, and otherwise its payer; none when there is no such
/// client.
ClientID AccountPaidInto(ClientID client);

/// Brings Account_Balance and Debtor_Since of the client and of those who pay for it up to date.
/// An unknown client changes nothing.
void RecomputeAmountOwing(ClientID client);

/// The same for every client that can be billed or pays for others.
void RecomputeBilledClients();

/// What the client's stored balance says it owes; negative when it is in credit.
Money AmountOwing(ClientID client);

} // namespace duzo
