#include "reports/modClientsToPrint.h"

#include "core/Connection.h"

namespace duzo::reports {

std::vector<ClientToChoose> ClientsToChooseFrom()
{
    return ExecuteSQL("SELECT Client_ID, Display_Name, Status FROM Clients ORDER BY Display_Name, Client_ID")
        .Map([](const Record& row) {
            return ClientToChoose{row["Client_ID"].As<ClientID>(), row["Display_Name"].Text(),
                                  row["Status"].Text()};
        });
}

void SetClientsToPrint(const std::vector<ClientID>& clients)
{
    Transaction transaction;
    ExecuteSQL("DELETE FROM lstClientsToPrint");
    for (const ClientID client : clients)
        ExecuteSQL("INSERT INTO lstClientsToPrint (Client_ID) VALUES (?)", client);
    transaction.Commit();
}

} // namespace duzo::reports
