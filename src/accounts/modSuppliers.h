#pragma once

#include "core/Keys.h"
#include "platform/values/ListItem.h"

#include <optional>

namespace duzo::accounts {

struct Supplier {
    SupplierID id;
    QString name;
    QString contact;
    QString streetNumber;
    QString street;
    QString suburb;
    QString postCode;
    QString phone;
    QString fax;
    QString email;
    QString registrationNumber;

    // What a purchase from this supplier starts with.
    QString method;
    GLAccountID account;
};

/// In order of name, with the supplier's key as the data.
ListItems SupplierChoices();
std::optional<Supplier> FindSupplier(SupplierID supplier);

/// Adds it when it has no key. Two suppliers may have one name.
void SaveSupplier(const Supplier& supplier);
/// The purchases made from it stay.
void DeleteSupplier(SupplierID supplier);

/// What the business's country calls a registration number, such as "ABN".
QString RegistrationName();

} // namespace duzo::accounts
