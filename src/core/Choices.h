#pragma once

#include "platform/values/ListItem.h"

// What the lists of several subjects offer. Each is in order of name, with the row's key as its data.

namespace duzo {

ListItems ClientChoices();
ListItems ServiceChoices();
ListItems EmployeeChoices();
/// Not by name, so that the owner comes first.
ListItems EmployeesAsAdded();
ListItems BankChoices();
/// In upper case.
ListItems PaymentMethodChoices();
/// The ledger accounts of one AccountType.
ListItems AccountChoices(const QString& type);
/// The days between visits, in the order of their table.
ListItems FrequencyChoices();

} // namespace duzo
