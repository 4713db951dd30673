#include "billing/modBilledClients.h"

#include "core/Connection.h"
#include "core/Names.h"

namespace duzo::billing {

std::optional<BilledClient> FindBilledClient(ClientID client)
{
    const RecordSet found = ExecuteSQL(
        "SELECT Display_Name, Street_Number, Street, Suburb, Post_Code, -Account_Balance AS Owing, "
        "InvoiceWithOutstanding, InvoiceWithNextJob, InvoiceWithUnpaidPastDuzo "
        "FROM Clients WHERE Client_ID = ?",
        client);
    if (found.empty())
        return std::nullopt;
    const Record row = found[0];
    return BilledClient{.nameAndAddress = NameAndAddress(row["Display_Name"].Text(),
                                                         {row["Street_Number"].Text(), row["Street"].Text()},
                                                         {row["Suburb"].Text(), row["Post_Code"].Text()}),
                        .owing = row["Owing"].As<std::optional<Money>>(),
                        .options = {.showsOutstanding = row["InvoiceWithOutstanding"].Flag(),
                                    .showsNextJob = row["InvoiceWithNextJob"].Flag(),
                                    .showsUnpaidPastJobs = row["InvoiceWithUnpaidPastDuzo"].Flag()}};
}

void SaveInvoicingOptions(ClientID client, const InvoicingOptions& options)
{
    ExecuteSQL("UPDATE Clients SET InvoiceWithOutstanding = ?, InvoiceWithNextJob = ?, "
               "InvoiceWithUnpaidPastDuzo = ? WHERE Client_ID = ?",
               options.showsOutstanding, options.showsNextJob, options.showsUnpaidPastJobs, client);
}

ListItems BilledClientChoices(Payers which)
{
    return ToListItems(ExecuteSQL("SELECT Client_ID, Display_Name FROM Clients WHERE " +
                                  (which == Payers::Active ? kActivePayer : kHoldsABalance) +
                                  " ORDER BY Display_Name, Client_ID"));
}

} // namespace duzo::billing
