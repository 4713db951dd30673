#pragma once

#include "samplebook/Business.h"

#include <QDate>

namespace duzo::samplebook {

/// A client who is sent the bills, for itself or for its sites.
struct Payer {
    ClientID id;
    QString name;
    QString address; ///< as an invoice is made out
    QString billing; ///< a StatementType
    QString method;
    QString bank;
    QString branch;
    QDate stopsPaying; ///< null for all but a bad debtor
};

struct ServiceLine {
    Service service;
    Money price;
};

/// Work that is done for one client again and again.
struct Round {
    ClientID client;
    std::size_t payer; ///< an index into Clientele::payers
    EmployeeID employee;
    std::vector<ServiceLine> lines;
    int frequency; ///< in days; 0 for work that is done once
    QDate nextVisit;
    QDate ends; ///< null while the client is active
    QString notes;
};

struct Clientele {
    std::vector<Payer> payers;
    std::vector<Round> rounds;
};

/// Writes the clients with their services and quotes, and the order of their suburbs.
Clientele AddClients(int count, const Business& business);

} // namespace duzo::samplebook
