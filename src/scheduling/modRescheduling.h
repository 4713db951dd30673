#pragma once

#include "core/Keys.h"
#include "platform/values/Money.h"

#include <QDate>

// Giving one client's services new frequencies and start dates.

namespace duzo::scheduling {

struct ServiceSchedule {
    ClientServiceID id;
    int frequency = 0;
    QDate start;
};

struct ReschedulableService {
    ServiceSchedule schedule; ///< starts today when the service has no next visit
    QString name;
    Money price;
    QString jobType;
    QString employee;
};

/// The main service first.
std::vector<ReschedulableService> ReschedulableServices(ClientID client);

/// Stores the schedules and rebuilds the client's future jobs from them.
void RescheduleClient(ClientID client, const std::vector<ServiceSchedule>& schedules);

} // namespace duzo::scheduling
