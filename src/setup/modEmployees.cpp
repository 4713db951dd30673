#include "setup/modEmployees.h"

#include "core/Connection.h"
#include "core/Options.h"

namespace duzo::setup {

void AddEmployee(const QString& name)
{
    ExecuteSQL("INSERT INTO Employees (Employee_Name) VALUES (?)", name);
}

void RemoveEmployee(EmployeeID employee)
{
    ExecuteSQL("DELETE FROM Employees WHERE Employee_ID = ?", employee);
    LoadDefaults();
}

} // namespace duzo::setup
