#pragma once

#include "clients/modClients.h"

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

    /// Takes over the other's schedule, and its dates from now on.
    void Follow(const ClientService& other);
};

/// A client's services. The first is its main service.
using ClientServices = std::vector<ClientService>;

/// Never empty: a client without services gets one blank service that starts today.
ClientServices LoadClientServices(ClientID client);

// Each of these is one command, which writes all the services first. Where they are passed to be changed,
// the new ones get their keys once it has succeeded. All throw RecordGone for a deleted client.

/// Writes the client's details too.
ClientID SaveClientAndServices(const Client& client, const ClientServices& services);

/// Writes the details too, when they are given, and makes the client's schedule anew from today on.
void RescheduleClient(ClientID client, const std::optional<Client>& details, ClientServices& services);

/// Adds a blank service after the others.
void AddClientService(ClientID client, const ClientServices& services);

/// Deletes one. False, with that one kept, when another follows it.
bool RemoveClientService(ClientID client, ClientServices& services, std::size_t index);

} // namespace duzo::clients
