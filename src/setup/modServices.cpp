#include "setup/modServices.h"

#include "core/Connection.h"
#include "core/Options.h"
#include "platform/values/Text.h"
#include "webservice/modServer.h"

namespace duzo::setup {

std::vector<Service> ListServices()
{
    return ExecuteSQL("SELECT Services.*, GL_Account_Name FROM Services "
                      "LEFT JOIN General_Ledger_Accounts ON GL_Account_ID = Default_GL_Account_ID "
                      "ORDER BY Service, Service_ID")
        .Map([](const Record& row) {
            return Service{
                .id = row["Service_ID"].As<ServiceID>(),
                .name = row["Service"].Text(),
                .code = row["Service_Code"].Text(),
                .account = row["Default_GL_Account_ID"].As<GLAccountID>(),
                .accountName = row["GL_Account_Name"].Text(),
                .isRegular = row["Regular"].Flag(),
                .isDefault = row["Default"].Flag(),
            };
        });
}

void AddService(const Service& service)
{
    ExecuteSQL("INSERT INTO Services (Service, Service_Code, Default_GL_Account_ID, Regular, [Default]) "
               "VALUES (?, ?, ?, ?, ?)",
               service.name, service.code, NullIfNone(service.account), service.isRegular, service.isDefault);
    LoadDefaults();
}

void UpdateService(const Service& service)
{
    RequireChange(ExecuteSQL("UPDATE Services SET Service = ?, Service_Code = ?, Default_GL_Account_ID = ?, "
                             "Regular = ?, [Default] = ? WHERE Service_ID = ?",
                             service.name, service.code, NullIfNone(service.account), service.isRegular,
                             service.isDefault, service.id));
    LoadDefaults();
}

void DeleteService(ServiceID service)
{
    ExecuteSQL("DELETE FROM Services WHERE Service_ID = ?", service);
    LoadDefaults();
}

std::vector<DownloadedService> DownloadServices()
{
    const QString failed = "The services could not be downloaded.\n\n";
    auto reply = webservice::CallWebMethod("Services", "Get_Services",
                                           {{"Current_Only", true}, {"Service_Group_ID", ""}});
    if (!reply)
        throw Refusal(failed + webservice::LastServerError());

    std::vector<DownloadedService> services;
    while (reply->Read()) {
        const auto division = ParseWholeNumber(reply->Field("Service_Group_ID"));
        if (!division)
            throw Refusal(failed + "The server's list names a division that cannot be read.");
        services.push_back({DivisionID(*division), reply->Field("Service_Group_Name"), reply->Field("Name"),
                            reply->Field("Code")});
    }
    return services;
}

ListItems DivisionsOf(const std::vector<DownloadedService>& services)
{
    ListItems divisions;
    for (const DownloadedService& service : services) {
        if (divisions.empty() || divisions.back().data != service.division.Number())
            divisions.push_back({service.divisionName, service.division.Number()});
    }
    return divisions;
}

void ReplaceServices(const std::vector<DownloadedService>& services)
{
    Transaction transaction;
    ExecuteSQL("DELETE FROM Services");
    for (const DownloadedService& service : services)
        ExecuteSQL("INSERT INTO Services (Service, Service_Code) VALUES (?, ?)", service.name, service.code);
    transaction.Commit();
    LoadDefaults();
}

} // namespace duzo::setup
