#include "core/Names.h"
#include "core/Statuses.h"
#include "import/Conversion.h"
#include "platform/values/Text.h"

// The older program keeps the billing side of every client in a company row: either a company of its own to
// which clients are billed, or a row that only stands for a client who pays for itself.

namespace duzo::importing {
namespace {

/// By the old statement code.
constexpr std::array kStatementTypes{StatementType::WithJob, StatementType::Monthly, StatementType::WithJob,
                                     StatementType::None,    StatementType::None,    StatementType::Monthly,
                                     StatementType::Monthly};

QString StatementTypeOf(const Value& oldCode)
{
    const std::int64_t code = WholeNumberOf(oldCode).value_or(-1);
    return code >= 0 && code < std::ssize(kStatementTypes) ? kStatementTypes[code] : "";
}

bool HasLeft(const QString& word)
{
    return word == "T'FERRED" || word == "CANCELLED" || word == "BAD DEBTOR";
}

QString MapClientStatus(const Value& oldStatus)
{
    const QString word = oldStatus.Text().toUpper();
    if (word == "QUOTE ONLY")
        return ClientStatus::QuoteOnly;
    return HasLeft(word) ? ClientStatus::Cancelled : ClientStatus::Active;
}

QString MapServiceStatus(const Value& oldStatus)
{
    const QString word = oldStatus.Text().toUpper();
    if (word == "ON REQUEST" || word == "INACTIVE")
        return JobType::Casual;
    if (word == "SUSPENDED" || word == "QUOTE ONLY")
        return JobType::QuoteOnly;
    return HasLeft(word) ? JobType::Cancelled : JobType::Regular;
}

ClientID StoreClient(const RowFields& fields, ClientID payer)
{
    const auto client = StoreRow("Clients", fields).InsertedKey<ClientID>();
    ExecuteSQL("UPDATE Clients SET Billing_Client_ID = ?, Is_Billed_To = ? WHERE Client_ID = ?",
               payer ? payer : client, !payer, client);
    return client;
}

ClientID CreateBillingAddress(const Record& company)
{
    const StreetAddress address = SplitAddress(company["CorpAddress"].Text());
    const RowFields fields{
        {"Display_Name", company["CorpName"]},
        {"First_Name", company["CorpContact"]},
        {"Street_Number", address.number},
        {"Street", address.street},
        {"Suburb", company["Corp Suburb"]},
        {"Post_Code", company["CorpPostcode"]},
        {"Phone_1", company["CorpPhone"]},
        {"Fax", company["CorpFax"]},
        {"Email", company["CorpEmail"]},
        {"Status", ClientStatus::BillingAddress},
        {"Last_Payment_Method", company["Payment_Type"]},
    };
    return StoreClient(fields, {});
}

ClientID CreateClient(const Record& old, ClientID payer)
{
    const RowFields fields{
        {"Status", MapClientStatus(old["Status"])},
        {"Display_Name", old["Client_Name"]},
        {"First_Name", old["Given_Name"]},
        {"Surname", old["Family_Name"]},
        {"Street_Number", Trim(old["Unit"].Text() + " " + old["Number"].Text())},
        {"Street", old["Street"]},
        {"Suburb", old["Suburb_Name"]},
        {"Post_Code", old["PostCode"]},
        {"Map", old["Melway"]},
        {"Phone_1", old["Phone"]},
        {"Phone_2", old["Phone2"]},
        {"Notes", old["General_Notes"]},
        {"Account_Balance", std::nullopt},
    };
    return StoreClient(fields, payer);
}

void StoreBillingDetails(ClientID payer, const Record& company)
{
    const RowFields details{
        {"Statement_Type", StatementTypeOf(company["Statement_Type"])},
        {"Account_Balance", -AmountOf(company["Corp_Owing"])},
        {"Bank", company["Corp_Bank_Name"]},
        {"Bank_Branch", company["Corp_Branch_Name"]},
        {"Bank_Account_Name", company["Corp_Bank_Acc_Name"]},
    };
    UpdateRows("Clients", details, "Client_ID = ?", SQLValue(payer));
}

} // namespace

void Conversion::CopyClients()
{
    const SourceTable companies = mOldConnection.Read("tblCorp");
    // In key order, since the first client of a company may become its payer.
    const SourceTable clients = mOldConnection.Read("tblClients", "Ident");
    QHash<QString, std::vector<Record>> clientsOfCompanies;
    for (const Record& client : clients.rows) {
        if (!client["Corp_Name"].IsNull())
            clientsOfCompanies[client["Corp_Name"].Text()].push_back(client);
    }

    CopyTable(companies, "Copying clients", 30, {"Clients", "Client_Services"}, [&](const Record& company) {
        CopyCompany(companies, company, clients, clientsOfCompanies.take(company["corpid"].Text()));
    });
}

// Each piece is attempted apart, so that one bad value does not cost a company its clients.
void Conversion::CopyCompany(const SourceTable& companies, const Record& company, const SourceTable& clients,
                             const std::vector<Record>& itsClients)
{
    ClientID payer;
    if (WholeNumberOf(company["ClientID"]) == 0)
        Attempt(companies, company, [&](const Record& old) { payer = CreateBillingAddress(old); });
    for (const Record& old : itsClients) {
        const ClientID client = CopyClients_CreateClient(payer, clients, old);
        payer = payer ? payer : client;
    }
    if (!payer)
        return;
    Remember(mBillingClientIDs, "companies", company, "corpid", payer);
    mOmissions.Attempt(
        [&] { StoreBillingDetails(payer, company); },
        [&] { return companies.Describe(company) + ": its balance, with its billing details,"; });
}

ClientID Conversion::CopyClients_CreateClient(ClientID payer, const SourceTable& clients, const Record& old)
{
    ClientID client;
    if (!Attempt(clients, old, [&](const Record&) { client = CreateClient(old, payer); }))
        return {};
    Remember(mClientIDs, "clients", old, "Ident", client);
    mOmissions.Attempt([&] { CreateClientService(client, old); },
                       [&] { return clients.Describe(old) + ": its service"; });
    return client;
}

void Conversion::CreateClientService(ClientID client, const Record& old)
{
    const RowFields service{
        {"Client_ID", client},
        {"Service_ID", mServiceIDs.LookUpNewId(old["Normal_Job_Type"])},
        {"Employee_ID", mEmployeeIDs.LookUpNewId(old["TrailerID"], mDefaultEmployeeID)},
        {"Status", MapServiceStatus(old["Status"])},
        {"Price", AmountOf(old["Std_Price"]) + AmountOf(old["GST_Std_Price"])},
        {"Frequency", old["Current_Frequency"]},
        {"Next_Visit", old["Next_Job_Scheduled"]},
        {"Preferred_Day", old["Preferred_Day"]},
        {"Preferred_Time", old["Preferred_Time"]},
        {"Notes", old["Scheduling_ Notes"]},
    };
    StoreRow("Client_Services", service);
}

} // namespace duzo::importing
