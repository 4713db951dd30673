#include "clients/modClients.h"

#include "billing/modPayments.h"
#include "core/Balances.h"
#include "core/Connection.h"
#include "core/Names.h"
#include "core/Statuses.h"
#include "platform/values/Text.h"
#include "scheduling/DiaryEntries.h"

namespace duzo::clients {
namespace {

BillingDetails BillingDetailsIn(const Record& row, ClientID payer)
{
    return {.payer = payer,
            .statementType = row["Statement_Type"].Text(),
            .workCoverNumber = row["Work_Cover_Number"].Text(),
            .debtorSince = row["Debtor_Since"].Date(),
            .requiresStatement = row["Requires_Statement"].Flag()};
}

InvoiceOptions InvoiceOptionsIn(const Record& row)
{
    return {.workCoverLabel = row["WorkCoverLabel"].Text(),
            .withOutstanding = row["InvoiceWithOutstanding"].Flag(),
            .withNextJob = row["InvoiceWithNextJob"].Flag(),
            .withUnpaidPastDuzo = row["InvoiceWithUnpaidPastDuzo"].Flag(),
            .withTelNo = row["InvoiceWithTelNo"].Flag(),
            .statementWithPayments = row["StatementWithPayments"].Flag()};
}

void Write(ClientID client, const PersonalDetails& details)
{
    RequireChange(ExecuteSQL(
        "UPDATE Clients SET Status = ?, Display_Name = ?, First_Name = ?, Surname = ?, Street_Number = ?, "
        "Street = ?, Suburb = ?, Post_Code = ?, Map = ?, Phone_1 = ?, Phone_2 = ?, Fax = ?, Email = ?, "
        "Notes = ?, Private_Notes = ? WHERE Client_ID = ?",
        details.status, details.displayName, details.firstName, details.surname, details.streetNumber,
        details.street, details.suburb, details.postCode, details.map, details.phone1, details.phone2,
        details.fax, details.email, details.diaryNotes, details.fileNotes, client));
}

void Write(ClientID client, const BillingDetails& billing)
{
    ExecuteSQL("UPDATE Clients SET Billing_Client_ID = ?, Is_Billed_To = ?, Statement_Type = ?, "
               "Work_Cover_Number = ?, Debtor_Since = ?, Requires_Statement = ? WHERE Client_ID = ?",
               billing.payer, billing.payer == client, billing.statementType, billing.workCoverNumber,
               billing.debtorSince, billing.requiresStatement, client);
}

void Write(ClientID client, const InvoiceOptions& options)
{
    ExecuteSQL("UPDATE Clients SET WorkCoverLabel = ?, InvoiceWithOutstanding = ?, InvoiceWithNextJob = ?, "
               "InvoiceWithUnpaidPastDuzo = ?, InvoiceWithTelNo = ?, StatementWithPayments = ? "
               "WHERE Client_ID = ?",
               options.workCoverLabel, options.withOutstanding, options.withNextJob,
               options.withUnpaidPastDuzo, options.withTelNo, options.statementWithPayments, client);
}

ClientID PayerOf(ClientID client)
{
    return GetClientStatusAndBillingClient(client).billingClient;
}

void CancelFutureDuzo(ClientID client)
{
    ExecuteSQL("UPDATE Diary SET Status = ? WHERE Client_ID = ? AND Status = ?", DiaryStatus::JobCancelled,
               client, DiaryStatus::Job);
}

void RequirePayer(ClientID payer)
{
    if (!ClientExists(payer))
        throw Refusal("The address to bill no longer exists, so nothing was saved. Please choose another.");
}

void DeleteHistory(ClientID client)
{
    ExecuteSQL("DELETE FROM Client_Services WHERE Client_ID = ?", client);
    for (const auto entry :
         ExecuteSQL("SELECT Diary_ID FROM Diary WHERE Client_ID = ?", client).List<DiaryID>())
        scheduling::DeleteDiaryEntry(entry);
    for (const auto payment :
         ExecuteSQL("SELECT Payment_ID FROM Payments WHERE Client_ID = ?", client).List<PaymentID>())
        billing::DeletePayment(payment);
}

/// The clients whose balance, or whose oldest unpaid job, changes when this one goes.
std::vector<ClientID> ClientsDependingOn(ClientID client)
{
    return ExecuteSQL("SELECT Billing_Client_ID FROM Clients WHERE Client_ID = ?1 "
                      "UNION SELECT Client_ID FROM Clients WHERE Billing_Client_ID = ?1 "
                      "UNION SELECT d.Client_ID FROM Payments p JOIN Diary d USING (Payment_ID) "
                      "WHERE p.Client_ID = ?1",
                      client)
        .List<ClientID>();
}

} // namespace

PersonalDetails PersonalDetailsIn(const Record& row)
{
    return {.status = row["Status"].Text(),
            .displayName = row["Display_Name"].Text(),
            .firstName = row["First_Name"].Text(),
            .surname = row["Surname"].Text(),
            .streetNumber = row["Street_Number"].Text(),
            .street = row["Street"].Text(),
            .suburb = row["Suburb"].Text(),
            .postCode = row["Post_Code"].Text(),
            .map = row["Map"].Text(),
            .phone1 = row["Phone_1"].Text(),
            .phone2 = row["Phone_2"].Text(),
            .fax = row["Fax"].Text(),
            .email = row["Email"].Text(),
            .diaryNotes = row["Notes"].Text(),
            .fileNotes = row["Private_Notes"].Text()};
}

std::optional<Client> FindClient(ClientID client)
{
    const auto row = ExecuteSQL("SELECT * FROM Clients WHERE Client_ID = ?", client).First();
    if (!row)
        return std::nullopt;
    return Client{client, PersonalDetailsIn(*row), BillingDetailsIn(*row, PayerOf(client)),
                  InvoiceOptionsIn(*row)};
}

bool ClientExists(ClientID client)
{
    return !ExecuteSQL("SELECT 1 FROM Clients WHERE Client_ID = ?", client).empty();
}

ClientID AddBlankClient()
{
    return SaveClient({.personal = {.status = ClientStatus::Active, .displayName = " New Client"},
                       .billing = {.statementType = StatementType::WithJob}});
}

ClientID AddBillingAddress(PersonalDetails details, const QString& statementType)
{
    details.status = ClientStatus::BillingAddress;
    return SaveClient({.personal = std::move(details), .billing = {.statementType = statementType}});
}

ClientID SaveClient(Client client)
{
    Transaction transaction;
    if (!client.id) {
        client.id = ExecuteSQL("INSERT INTO Clients DEFAULT VALUES").InsertedKey<ClientID>();
        client.billing.payer = client.id;
    }
    const ClientID formerPayer = PayerOf(client.id);
    Write(client.id, client.personal);
    Write(client.id, client.billing);
    Write(client.id, client.options);
    if (SameText(client.personal.status, ClientStatus::Cancelled))
        CancelFutureDuzo(client.id);
    if (formerPayer != client.billing.payer) {
        RequirePayer(client.billing.payer);
        RecomputeAmountOwing(formerPayer);
    }
    // Also with the same payer: a window that has been open a while brings an old "debtor since".
    RecomputeAmountOwing(client.id);
    transaction.Commit();
    return client.id;
}

void DeleteClient(ClientID client)
{
    Transaction transaction;
    const auto dependants = ClientsDependingOn(client);
    // The row goes first, so that its balance is not worked out again for each job and payment.
    ExecuteSQL("DELETE FROM Clients WHERE Client_ID = ?", client);
    DeleteHistory(client);
    ExecuteSQL("UPDATE Clients SET Billing_Client_ID = Client_ID, Is_Billed_To = TRUE "
               "WHERE Billing_Client_ID = ?",
               client);
    for (const ClientID dependant : dependants)
        RecomputeAmountOwing(dependant);
    transaction.Commit();
}

QString BillingAddressOf(const PersonalDetails& details)
{
    return NameAndAddress(details.displayName, {details.streetNumber, details.street},
                          {details.suburb, details.postCode});
}

} // namespace duzo::clients
