#pragma once

#include "core/Keys.h"

#include <QString>

namespace duzo::setup {

void AddEmployee(const QString& name);
/// The employee's jobs and services keep the key.
void RemoveEmployee(EmployeeID employee);

} // namespace duzo::setup
