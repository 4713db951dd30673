#include "quotes/modQuoteClients.h"

#include "core/Balances.h"
#include "core/BillingGroups.h"
#include "core/Connection.h"
#include "core/Names.h"
#include "core/Statuses.h"
#include "platform/system/Clock.h"
#include "platform/values/Text.h"

namespace duzo::quotes {
namespace {

/// The stored details with the edits laid over them, for the client window may have changed others.
ContactDetails MergedDetails(const QuoteRecords& records)
{
    using Details = ContactDetails;
    auto stored = FindContactDetails(records.client);
    if (!stored)
        return records.details;
    for (const auto detail : {&Details::firstName, &Details::surname, &Details::displayName,
                              &Details::streetNumber, &Details::street, &Details::suburb, &Details::postCode,
                              &Details::map, &Details::phone, &Details::email, &Details::notes}) {
        if (records.details.*detail != records.loaded.*detail)
            (*stored).*detail = records.details.*detail;
    }
    return *stored;
}

ClientID InsertQuoteClient()
{
    return ExecuteSQL("INSERT INTO Clients (Status) VALUES (?)", ClientStatus::QuoteOnly)
        .InsertedKey<ClientID>();
}

void Write(ClientID client, const ContactDetails& details)
{
    RequireChange(ExecuteSQL(
        "UPDATE Clients SET Billing_Client_ID = " + kPayerOfClient +
            ", First_Name = ?, Surname = ?, Display_Name = ?, Street_Number = ?, Street = ?, Suburb = ?, "
            "Post_Code = ?, Map = ?, Phone_1 = ?, Email = ?, Notes = ? WHERE Client_ID = ?",
        details.firstName, details.surname, details.displayName, details.streetNumber, details.street,
        details.suburb.toUpper(), details.postCode, details.map, details.phone, details.email, details.notes,
        client));
}

void ReplaceServices(ClientID client, QuoteID quote)
{
    ExecuteSQL("DELETE FROM Client_Services WHERE Client_ID = ?", client);
    ExecuteSQL(
        "INSERT INTO Client_Services (Client_ID, Service_ID, Price, Frequency, Status, Next_Visit, Notes) "
        "SELECT ?, Service_ID, Price, 0, '', ?, NULLIF(TRIM(Notes), '') FROM Quote_Services "
        "WHERE Quote_ID = ? ORDER BY Quote_Service_ID",
        client, Today(), NullIfNone(quote));
}

} // namespace

std::optional<ContactDetails> FindContactDetails(ClientID client)
{
    const auto found = ExecuteSQL("SELECT * FROM Clients WHERE Client_ID = ?", client).First();
    if (!found)
        return std::nullopt;
    const Record& row = *found;
    return ContactDetails{.firstName = row["First_Name"].Text(),
                          .surname = row["Surname"].Text(),
                          .displayName = row["Display_Name"].Text(),
                          .streetNumber = row["Street_Number"].Text(),
                          .street = row["Street"].Text(),
                          .suburb = row["Suburb"].Text().toUpper(),
                          .postCode = row["Post_Code"].Text(),
                          .map = row["Map"].Text(),
                          .phone = row["Phone_1"].Text(),
                          .email = row["Email"].Text(),
                          .notes = row["Notes"].Text()};
}

bool IsQuoteClient(ClientID client)
{
    return GetClientStatusAndBillingClient(client).status.startsWith("Quote", Qt::CaseInsensitive);
}

QuoteRecords SaveRecords(QuoteRecords records)
{
    records.details = MergedDetails(records);
    if (Trim(records.details.displayName).isEmpty())
        records.details.displayName = DisplayNameOf(records.details.firstName, records.details.surname);

    Transaction transaction;
    if (!records.client)
        records.client = InsertQuoteClient();
    Write(records.client, records.details);
    records.quote = SaveQuote(records.client, records.quote);
    transaction.Commit();
    return records;
}

QuoteRecords MakeClientActive(QuoteRecords records)
{
    Transaction transaction;
    QuoteRecords saved = SaveRecords(std::move(records));
    ExecuteSQL("UPDATE Clients SET Status = ? WHERE Client_ID = ?", ClientStatus::Active, saved.client);
    ReplaceServices(saved.client, saved.quote.id);
    transaction.Commit();
    return saved;
}

} // namespace duzo::quotes
