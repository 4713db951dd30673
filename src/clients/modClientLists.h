#pragma once

#include "clients/modClients.h"
#include "platform/values/ListItem.h"

#include <QStringList>

// Lists made of many clients' rows.

namespace duzo::clients {

struct ListedClient {
    ClientID id;
    PersonalDetails details;
};

/// The clients of one status, by name. With an empty status, all but those that only have a quote.
std::vector<ListedClient> ListClients(const QString& status);

/// The other clients that are billed to this one.
std::vector<ListedClient> ListSites(ClientID payer);

/// The clients that a mail merge takes in.
std::vector<ListedClient> ListMailMergeClients();

/// The statuses that a user can give a client, and list clients by.
QStringList StatusChoices();

/// The other clients that could pay for this one: those that pay for themselves.
ListItems PayerChoices(ClientID client);
/// Every client that can be billed.
ListItems BillableClientChoices();

QStringList WorkCoverLabels();

} // namespace duzo::clients
