#include "setup/modEmployees.h"

#include "core/Connection.h"
#include "core/Options.h"

namespace duzo::setup {

ListItems ListEmployees()
{
    return ToListItems(ExecuteSQL("SELECT Employee_ID, Employee_Name FROM Employees ORDER BY Employee_ID"));
}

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
