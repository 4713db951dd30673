#pragma once

#include "core/Keys.h"
#include "platform/values/Dates.h"
#include "platform/values/Money.h"

#include <vector>

// The services that a client takes, from which its schedule is made.

namespace duzo::clients {

struct ClientService {
    ClientServiceID id; ///< none while the service has no row
    ServiceID service;
    QString serviceName;
    Money price; ///< tax included
    QString notes;
    QString jobType;
    int frequency = 0; ///< days between visits
    EmployeeID employee;
    ClientServiceID follows; ///< the service whose dates this one takes; none with a schedule of its own
    DateTime nextVisit;
};

/// A client's services. The first is its main service.
using ClientServices = std::vector<ClientService>;

/// Never empty: a client without services gets one blank service that starts today.
ClientServices LoadClientServices(ClientID client);

/// Writes every service, and gives them back with the keys of the new ones. Keep that copy only once the
/// whole command is committed. Throws RecordGone for a deleted client.
[[nodiscard]] ClientServices SaveClientServices(ClientID client, ClientServices services);

/// Writes the services, and adds a blank one after them.
void AddClientService(ClientID client, const ClientServices& services);

/// Writes the services, and then deletes one. False, with that one kept, when another follows it.
bool RemoveClientService(ClientID client, ClientServices& services, std::size_t index);

} // namespace duzo::clients
