#include "import/Download.h"

#include "core/Statuses.h"
#include "platform/system/Paths.h"
#include "platform/values/Text.h"
#include "webservice/ServerSettings.h"

namespace duzo::importing {
namespace {

using webservice::EasyXML;

/// The server does not say how often a client is visited.
constexpr int kDaysBetweenVisits = 21;

std::int64_t WholeNumberIn(const EasyXML& row, const QString& field)
{
    const auto number = ParseWholeNumber(row.Field(field));
    if (!number)
        throw UnfitValue(Value(row.Field(field)), "a whole number (" + field + ")");
    return *number;
}

QString StreetNumberIn(const EasyXML& row)
{
    return Trim(row.Field("Unit_Number") + " " + row.Field("Street_Number"));
}

QString BuildDisplayName(const QString& firstName, const QString& surname)
{
    const bool hasBoth = !Trim(firstName).isEmpty() && !Trim(surname).isEmpty();
    return Trim(surname + (hasBoth ? ", " : "") + firstName);
}

/// What the franchisee's own row and a client's have in common, followed by `more`.
RowFields PersonIn(const EasyXML& row, const RowFields& more)
{
    RowFields fields{
        {"First_Name", row.Field("First_Name")},
        {"Surname", row.Field("Surname")},
        {"Street_Number", StreetNumberIn(row)},
        {"Street", Trim(row.Field("Street_Name"))},
        {"Suburb", row.Field("Suburb_Name")},
        {"Phone_1", row.Field("home_Phone")},
        {"Phone_2", row.Field("work_Phone")},
        {"Email", row.Field("Email")},
        {"Fax", row.Field("Fax")},
    };
    fields.insert(fields.end(), more.begin(), more.end());
    return fields;
}

void CopyPersonalDetails(EasyXML reply, Omissions& omissions)
{
    while (reply.Read()) {
        const RowFields business{
            {"Company_Name", reply.Field("Company_Name")},
            {"ACN", reply.Field("ACN")},
            {"ABN", reply.Field("ABN")},
            {"FSE_Code", reply.Field("short_name")},
            {"Post_Code", reply.Field("Code")},
            {"Division_ID", reply.Field("Service_Group_ID")},
            {"Provider", std::nullopt},
            {"BSB_Account_Number", std::nullopt},
            {"Account_Name", std::nullopt},
        };
        omissions.Attempt([&] { UpdateRows("infPersonalDetails", PersonIn(reply, business)); },
                          [] { return "The row of your personal details"; });
    }
}

ServiceMap CopyServices(EasyXML reply, Omissions& omissions)
{
    ExecuteSQL("DELETE FROM Services");
    ServiceMap map;
    while (reply.Read()) {
        const RowFields fields{
            {"Service", reply.Field("Name")},
            {"Service_Code", reply.Field("Code")},
            {"Regular", reply.Field("Regular")},
        };
        ServiceID service;
        if (omissions.Attempt([&] { service = StoreRow("Services", fields).InsertedKey<ServiceID>(); },
                              [&] { return "The service " + reply.Field("Name"); }))
            omissions.Attempt([&] { map.emplace(WholeNumberIn(reply, "Service_ID"), service); },
                              [&] { return "The link from clients to the service " + reply.Field("Name"); });
    }
    return map;
}

ServiceID LookUpServiceID(const ServiceMap& map, std::int64_t serverID)
{
    const auto found = map.find(serverID);
    return found == map.end() ? ServiceID() : found->second;
}

ClientID StoreClient(const EasyXML& row, const QString& displayName)
{
    const RowFields client{
        {"Display_Name", displayName},
        {"Post_Code", row.Field("Post_Code")},
        {"Status", row.Field("Job_Cancel_Date").isEmpty() ? ClientStatus::Active : ClientStatus::Cancelled},
        {"Cancelled_Date", row.Field("Date_Cancelled")},
        {"Is_Billed_To", true},
        {"Quote_Date", row.Field("Lead_Date")},
        {"Last_Payment_Method", "Cash"},
        {"Statement_Type", StatementType::WithJob},
    };
    return StoreRow("Clients", PersonIn(row, client)).InsertedKey<ClientID>();
}

void StoreClientService(ClientID client, const EasyXML& row, const ServiceMap& services)
{
    const RowFields service{
        {"Client_ID", client},
        {"Service_ID", LookUpServiceID(services, WholeNumberIn(row, "Current_Service_ID"))},
        {"Price", row.Field("Price")},
        {"Employee_ID", ExecuteSQL("SELECT MIN(Employee_ID) FROM Employees").Scalar()},
        {"Status", FlagOf(Value(row.Field("Regular"))) ? JobType::Regular : JobType::Casual},
        {"Frequency", kDaysBetweenVisits},
        {"Next_Visit", row.Field("Lead_Date")},
    };
    StoreRow("Client_Services", service);
}

void CopyClients(EasyXML reply, const ServiceMap& services, Omissions& omissions)
{
    ExecuteSQL("DELETE FROM Clients");
    ExecuteSQL("DELETE FROM Client_Services");
    while (reply.Read()) {
        const QString name = BuildDisplayName(reply.Field("First_Name"), reply.Field("Surname"));
        ClientID client;
        if (omissions.Attempt([&] { client = StoreClient(reply, name); },
                              [&] { return "The client " + name; }))
            omissions.Attempt([&] { StoreClientService(client, reply, services); },
                              [&] { return "The service of the client " + name; });
    }
    ExecuteSQL("UPDATE Clients SET Billing_Client_ID = Client_ID");
}

} // namespace

bool Download::LogIn(const QString& userName, const QString& password)
{
    const QString address = webservice::ReadServerAccount().address;
    if (address.isEmpty())
        throw Refusal("The address of Kestro's Online is not set in " +
                      ShownPath(webservice::ServerSettingsFile()) + ". Please contact Kestro's IT.");
    mKWS = std::make_unique<webservice::KWS>();
    mKWS->Login(userName, password, address, webservice::kLiveDatabase, "QORVEL Live");
    return mKWS->IsLoggedOn();
}

bool Download::GetBasicData(const QString& userName, const QString& password)
{
    mFSEID = mServiceGroupID = std::nullopt;
    EasyXML reply = ExecuteKWS("GetBasicData", {{"UserName", userName}, {"Password", password}});
    while (reply.Read()) {
        if (const auto business = ParseWholeNumber(reply.Field("FSE_ID")))
            mFSEID = business;
        if (const auto group = ParseWholeNumber(reply.Field("Service_Group_ID")))
            mServiceGroupID = group;
    }
    return mFSEID.has_value();
}

QStringList Download::Copy(DownloadChoices choices)
{
    std::optional<EasyXML> details;
    std::optional<EasyXML> services;
    std::optional<EasyXML> clients;
    if (choices.personalDetails)
        details = ExecuteKWS("CopyPersonalData", {{"FSE_ID", mFSEID.value()}});
    if (choices.services && mServiceGroupID)
        services = ExecuteKWS("CopyServices", {{"service_group_id", *mServiceGroupID}});
    if (choices.clients)
        clients = ExecuteKWS("CopyClients", {{"BusinessID", mFSEID.value()}});

    Omissions omissions;
    if (choices.services && !services)
        omissions.Note("The services were left out: Kestro's Online has no service group for you.");
    Transaction transaction;
    if (details)
        CopyPersonalDetails(*details, omissions);
    const ServiceMap serviceMap = services ? CopyServices(*services, omissions) : mServiceMap;
    if (clients)
        CopyClients(*clients, serviceMap, omissions);
    transaction.Commit();
    mServiceMap = serviceMap;
    return omissions.Lines();
}

EasyXML Download::ExecuteKWS(const QString& method, const webservice::FormFields& fields)
{
    return mKWS->ExecuteXML("KestrosDuzo", method, fields);
}

} // namespace duzo::importing
