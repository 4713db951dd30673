#pragma once

#include "core/Keys.h"
#include "platform/values/Money.h"

#include <vector>

namespace duzo::samplebook {

struct Service {
    ServiceID id;
    QString code;
    GLAccountID account;
};

/// What the rest of the book is made with.
struct Business {
    std::vector<EmployeeID> employees; ///< the owner first
    Service mowing;
    Service edging;
    std::vector<Service> extras;
    BankAccountID bankAccount;
};

inline constexpr const char* kBanks[] = {"Harbour Bank", "Southern Mutual", "Wattle Credit Union"};

/// Writes the owner's details, the employees, the services with their revenue accounts, and the banks.
Business SetUpBusiness();

GLAccountID AddLedgerAccount(const QString& type, const QString& number, const QString& name, Money budget);

} // namespace duzo::samplebook
