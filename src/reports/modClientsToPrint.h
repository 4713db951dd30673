#pragma once

#include "core/Keys.h"

#include <QString>

#include <vector>

// The work table lstClientsToPrint, from which reports read the clients that the user has ticked.

namespace duzo::reports {

/// How the payments of those clients are grouped.
enum class PaymentOrder { Client, Account, Date };

struct ClientToChoose {
    ClientID id;
    QString name;
    QString status;
};

/// Every client, by name.
std::vector<ClientToChoose> ClientsToChooseFrom();

void SetClientsToPrint(const std::vector<ClientID>& clients);

} // namespace duzo::reports
