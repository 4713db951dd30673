#pragma once

#include "core/Keys.h"
#include "platform/values/Dates.h"

#include <QStringList>

#include <optional>
#include <vector>

// Putting imported clients right, one value at a time. Nothing here touches the diary or a balance.

namespace duzo::importing {

bool HasClients();

enum class ClientDetail {
    FirstName,
    Surname,
    DisplayName,
    StreetNumber,
    Street,
    Suburb,
    PostCode,
    Map,
    Phone1,
    Phone2,
    Email,
    Fax,
    Status,
};

struct ClientDetails {
    ClientID client;
    QStringList texts; ///< in the order of ClientDetail
};

/// Of every client, by surname.
std::vector<ClientDetails> ListClientDetails();
void SaveClientDetail(ClientID client, ClientDetail detail, const QString& text);

struct ClientSchedule {
    ClientServiceID service;
    QString name;
    QString address;
    QString status; ///< the client's
    DateTime nextVisit;
    std::optional<qint64> frequency;
};

/// Every service of the active clients, by first name.
std::vector<ClientSchedule> ListClientSchedules();
void SaveNextVisit(ClientServiceID service, const DateTime& nextVisit);
void SaveFrequency(ClientServiceID service, qint64 days);

} // namespace duzo::importing
