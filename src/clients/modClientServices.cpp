#include "clients/modClientServices.h"

#include "core/Connection.h"
#include "platform/system/Clock.h"
#include "scheduling/modCrunchers.h"

namespace duzo::clients {
namespace {

ClientService ServiceIn(const Record& row)
{
    const DateTime nextVisit = row["Next_Visit"].Moment();
    return {.id = row["Client_Service_ID"].As<ClientServiceID>(),
            .service = row["Service_ID"].As<ServiceID>(),
            .serviceName = row["Service"].Text(),
            .price = row["Price"].Amount().RoundedHalfAwayFromZero(),
            .notes = row["Notes"].Text(),
            .jobType = row["Status"].Text(),
            .frequency = row["Frequency"].As<int>(),
            .employee = row["Employee_ID"].As<EmployeeID>(),
            .follows = row["Other_Schedule_Client_Service_ID"].As<ClientServiceID>(),
            .nextVisit = nextVisit.IsNull() ? DateTime{Today()} : nextVisit};
}

ClientServiceID InsertBlankService(ClientID client)
{
    return ExecuteSQL("INSERT INTO Client_Services (Client_ID) VALUES (?)", client)
        .InsertedKey<ClientServiceID>();
}

// A service that another window has removed meanwhile stays removed.
void Write(const ClientService& service)
{
    ExecuteSQL("UPDATE Client_Services SET Service_ID = ?, Price = ?, Notes = ?, "
               "Other_Schedule_Client_Service_ID = ?, Employee_ID = ?, Status = ?, Next_Visit = ?, "
               "Frequency = ? WHERE Client_Service_ID = ?",
               service.service, service.price, service.notes, service.follows, service.employee,
               service.jobType, service.nextVisit, service.frequency, service.id);
}

/// Gives the services back with the keys of the new ones.
ClientServices WriteAll(ClientID client, ClientServices services)
{
    if (!ClientExists(client))
        throw RecordGone();
    for (ClientService& service : services) {
        if (!service.id)
            service.id = InsertBlankService(client);
        Write(service);
    }
    return services;
}

bool IsFollowed(ClientServiceID service)
{
    return !ExecuteSQL("SELECT 1 FROM Client_Services WHERE Other_Schedule_Client_Service_ID = ?", service)
                .empty();
}

} // namespace

void ClientService::Follow(const ClientService& other)
{
    follows = other.id;
    jobType = other.jobType;
    frequency = other.frequency;
    employee = other.employee;
    nextVisit = other.nextVisit;
}

ClientServices LoadClientServices(ClientID client)
{
    ClientServices services =
        ExecuteSQL("SELECT cs.*, s.Service FROM Client_Services cs LEFT JOIN Services s USING (Service_ID) "
                   "WHERE cs.Client_ID = ? ORDER BY cs.Client_Service_ID",
                   client)
            .Map(ServiceIn);
    if (services.empty())
        services.push_back({.nextVisit = {Today()}});
    return services;
}

ClientID SaveClientAndServices(const Client& client, const ClientServices& services)
{
    Transaction transaction;
    const ClientID saved = SaveClient(client);
    WriteAll(saved, services);
    transaction.Commit();
    return saved;
}

void RescheduleClient(ClientID client, const std::optional<Client>& details, ClientServices& services)
{
    Transaction transaction;
    if (details)
        SaveClient(*details);
    ClientServices saved = WriteAll(client, services);
    scheduling::AdvanceScheduleForClient(client);
    transaction.Commit();
    services = std::move(saved);
}

void AddClientService(ClientID client, const ClientServices& services)
{
    Transaction transaction;
    WriteAll(client, services);
    InsertBlankService(client);
    transaction.Commit();
}

bool RemoveClientService(ClientID client, ClientServices& services, std::size_t index)
{
    Transaction transaction;
    ClientServices saved = WriteAll(client, services);
    const ClientServiceID service = saved.at(index).id;
    const bool removable = !IsFollowed(service);
    if (removable)
        ExecuteSQL("DELETE FROM Client_Services WHERE Client_Service_ID = ?", service);
    transaction.Commit();
    services = std::move(saved);
    return removable;
}

} // namespace duzo::clients
