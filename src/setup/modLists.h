#pragma once

#include "core/Keys.h"
#include "platform/values/ListItem.h"

namespace duzo::setup {

// The lists of names that payments and purchases choose from. Those keep the name and not the key, so a
// change here leaves them as they are.

void AddBank(const QString& name);
void RenameBank(BankID bank, const QString& name);
void DeleteBank(BankID bank);

/// In upper case, in the order in which they were added.
ListItems ListPaymentMethods();
void AddPaymentMethod(const QString& name);
void RenamePaymentMethod(PaymentMethodID method, const QString& name);
void DeletePaymentMethod(PaymentMethodID method);

} // namespace duzo::setup
