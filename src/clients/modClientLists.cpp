#include "clients/modClientLists.h"

#include "core/Connection.h"
#include "core/Statuses.h"

namespace duzo::clients {
namespace {

template <class... Arguments>
std::vector<ListedClient> ListWhere(const std::string& condition, const Arguments&... arguments)
{
    return ExecuteSQL("SELECT * FROM Clients WHERE " + condition +
                          " ORDER BY Display_Name, Surname, First_Name, Client_ID",
                      arguments...)
        .Map([](const Record& row) {
            return ListedClient{row["Client_ID"].As<ClientID>(), PersonalDetailsIn(row)};
        });
}

} // namespace

std::vector<ListedClient> ListClients(const QString& status)
{
    return status.isEmpty() ? ListWhere("Status NOT LIKE 'Q%'") : ListWhere("Status = ?", status);
}

std::vector<ListedClient> ListSites(ClientID payer)
{
    return ListWhere("Billing_Client_ID = ?1 AND Client_ID <> ?1", payer);
}

std::vector<ListedClient> ListMailMergeClients()
{
    return ListWhere("Status IN (?, ?)", ClientStatus::BillingAddress, ClientStatus::Active);
}

QStringList StatusChoices()
{
    using namespace ClientStatus;
    return {Active, BadDebtor, BillingAddress, Cancelled, Transferred};
}

ListItems PayerChoices(ClientID client)
{
    return ToListItems(ExecuteSQL("SELECT Client_ID, Display_Name FROM Clients WHERE Is_Billed_To "
                                  "AND Client_ID <> ? AND IFNULL(Billing_Client_ID, 0) IN (0, Client_ID) "
                                  "ORDER BY 2, 1",
                                  client));
}

ListItems BillableClientChoices()
{
    return ToListItems(
        ExecuteSQL("SELECT Client_ID, Display_Name FROM Clients WHERE Is_Billed_To ORDER BY 2, 1"));
}

QStringList WorkCoverLabels()
{
    const auto labels = ExecuteSQL("SELECT DISTINCT WorkCoverLabel FROM Clients ORDER BY 1").List<QString>();
    return {labels.begin(), labels.end()};
}

} // namespace duzo::clients
