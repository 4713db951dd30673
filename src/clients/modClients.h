#pragma once

#include "core/Keys.h"
#include "platform/sql/RecordSet.h"

#include <optional>

// A client's own row: making, reading, saving and deleting it.

namespace duzo::clients {

struct PersonalDetails {
    QString status;
    QString displayName;
    QString firstName;
    QString surname;
    QString streetNumber;
    QString street;
    QString suburb;
    QString postCode;
    QString map;
    QString phone1;
    QString phone2;
    QString fax;
    QString email;
    QString diaryNotes;
    QString fileNotes;
};

/// Who pays for a client, and when it is invoiced.
struct BillingDetails {
    ClientID payer; ///< the client itself when it pays for itself
    QString statementType;
    QString workCoverNumber;
    QDate debtorSince;
    bool requiresStatement = false;
};

/// What a client's invoices and statements show.
struct InvoiceOptions {
    QString workCoverLabel;
    bool withOutstanding = false;
    bool withNextJob = false;
    bool withUnpaidPastDuzo = false;
    bool withTelNo = false;
    bool statementWithPayments = false;
};

struct Client {
    ClientID id; ///< none until the first save
    PersonalDetails personal;
    BillingDetails billing;
    InvoiceOptions options;
};

/// From a whole row of Clients.
PersonalDetails PersonalDetailsIn(const Record& row);

std::optional<Client> FindClient(ClientID client);
bool ClientExists(ClientID client);

/// The active " New Client" that the user goes on to fill in.
ClientID AddBlankClient();

/// A row that only receives the bills of other clients. The status given is not used.
ClientID AddBillingAddress(PersonalDetails details, const QString& statementType);

/// Writes the row, making it first for a new client, which always pays for itself. A cancelled client's
/// open jobs are cancelled, and the balances of its former and present payer are brought up to date. Throws a
/// Refusal when the client, or the payer just chosen for it, has been deleted meanwhile.
ClientID SaveClient(Client client);

/// Deletes the client with its services, jobs and payments. Its invoices and quotes stay, and the clients
/// that were billed to it pay for themselves from now on.
void DeleteClient(ClientID client);

/// The three lines under which a client that pays for itself is invoiced.
QString BillingAddressOf(const PersonalDetails& details);

} // namespace duzo::clients
