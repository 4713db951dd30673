#include "core/Choices.h"

#include "core/Connection.h"

namespace duzo {

ListItems ClientChoices()
{
    return ToListItems(ExecuteSQL("SELECT Client_ID, Display_Name FROM Clients ORDER BY 2, 1"));
}

ListItems ServiceChoices()
{
    return ToListItems(ExecuteSQL("SELECT Service_ID, Service FROM Services ORDER BY 2, 1"));
}

ListItems EmployeeChoices()
{
    return ToListItems(ExecuteSQL("SELECT Employee_ID, Employee_Name FROM Employees ORDER BY 2, 1"));
}

ListItems EmployeesAsAdded()
{
    return ToListItems(ExecuteSQL("SELECT Employee_ID, Employee_Name FROM Employees ORDER BY 1"));
}

ListItems BankChoices()
{
    return ToListItems(ExecuteSQL("SELECT Bank_ID, Bank FROM lstBanks ORDER BY 2, 1"));
}

ListItems PaymentMethodChoices()
{
    ListItems methods = ToListItems(
        ExecuteSQL("SELECT Payment_Method_ID, Payment_Method FROM lstPayment_Methods ORDER BY 2, 1"));
    for (ListItem& method : methods)
        method.text = method.text.toUpper();
    return methods;
}

ListItems AccountChoices(const QString& type)
{
    return ToListItems(ExecuteSQL("SELECT GL_Account_ID, GL_Account_Name FROM General_Ledger_Accounts WHERE "
                                  "GL_Account_Type = ? ORDER BY 2, 1",
                                  type));
}

ListItems FrequencyChoices()
{
    return ToListItems(ExecuteSQL("SELECT Frequency_ID, Frequency_Days FROM lstFrequencies ORDER BY 1"));
}

} // namespace duzo
