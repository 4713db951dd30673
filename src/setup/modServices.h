#pragma once

#include "core/Keys.h"
#include "platform/values/ListItem.h"

#include <optional>

namespace duzo::setup {

struct Service {
    ServiceID id;
    QString name;
    QString code; ///< stands for it in the description of a job
    GLAccountID account;
    QString accountName;
    bool isRegular = false;
    bool isDefault = false;
};

/// In order of name.
std::vector<Service> ListServices();

// Each of these works gDefaultServiceID out anew. Jobs and clients keep the key of a service that has gone.

void AddService(const Service& service);
void UpdateService(const Service& service);
void DeleteService(ServiceID service);

struct DownloadedService {
    DivisionID division;
    QString divisionName;
    QString name;
    QString code;
};

/// The services of all divisions on the franchise server. Throws a Refusal that says why they cannot be had.
std::vector<DownloadedService> DownloadServices();

/// One item for each run of services of one division.
ListItems DivisionsOf(const std::vector<DownloadedService>& services);

/// Makes these the only services.
void ReplaceServices(const std::vector<DownloadedService>& services);

} // namespace duzo::setup
