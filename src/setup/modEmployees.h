#pragma once

#include "core/Keys.h"
#include "platform/values/ListItem.h"

namespace duzo::setup {

/// In the order in which they were added.
ListItems ListEmployees();

void AddEmployee(const QString& name);
/// The employee's jobs and services keep the key.
void RemoveEmployee(EmployeeID employee);

} // namespace duzo::setup
