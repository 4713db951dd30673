#pragma once

#include "core/BillingGroups.h"
#include "core/Keys.h"
#include "platform/values/ListItem.h"
#include "platform/values/Money.h"

// The clients to whom invoices are made out.

namespace duzo::billing {

/// SQL: a row of Clients that can be billed and is still being served.
inline const std::string kActivePayer = kHoldsABalance + " AND Status IN ('Active', 'Billing address')";

/// What a client's invoices show. They belong to the client, not to one invoice.
struct InvoicingOptions {
    bool showsOutstanding = false;
    bool showsNextJob = false;
    bool showsUnpaidPastJobs = false;
};

struct BilledClient {
    QString nameAndAddress;     ///< three lines, whichever of them are blank
    std::optional<Money> owing; ///< negative when in credit; nothing when no balance was ever stored
    InvoicingOptions options;
};

std::optional<BilledClient> FindBilledClient(ClientID client);
void SaveInvoicingOptions(ClientID client, const InvoicingOptions& options);

enum class Payers { All, Active };
ListItems BilledClientChoices(Payers which);

} // namespace duzo::billing
