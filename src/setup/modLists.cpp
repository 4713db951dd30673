#include "setup/modLists.h"

#include "core/Connection.h"

namespace duzo::setup {

void AddBank(const QString& name)
{
    ExecuteSQL("INSERT INTO lstBanks (Bank) VALUES (?)", name);
}

void RenameBank(BankID bank, const QString& name)
{
    RequireChange(ExecuteSQL("UPDATE lstBanks SET Bank = ? WHERE Bank_ID = ?", name, bank));
}

void DeleteBank(BankID bank)
{
    ExecuteSQL("DELETE FROM lstBanks WHERE Bank_ID = ?", bank);
}

ListItems ListPaymentMethods()
{
    return ExecuteSQL("SELECT Payment_Method, Payment_Method_ID FROM lstPayment_Methods ORDER BY Sequence, 2")
        .Map([](const Record& row) {
            return ListItem{row[0].Text().toUpper(), row[1].Integer()};
        });
}

void AddPaymentMethod(const QString& name)
{
    ExecuteSQL("INSERT INTO lstPayment_Methods (Payment_Method, Sequence) "
               "SELECT ?, IFNULL(MAX(Sequence), 0) + 1 FROM lstPayment_Methods",
               name.toUpper());
}

void RenamePaymentMethod(PaymentMethodID method, const QString& name)
{
    RequireChange(ExecuteSQL("UPDATE lstPayment_Methods SET Payment_Method = ? WHERE Payment_Method_ID = ?",
                             name, method));
}

void DeletePaymentMethod(PaymentMethodID method)
{
    ExecuteSQL("DELETE FROM lstPayment_Methods WHERE Payment_Method_ID = ?", method);
}

} // namespace duzo::setup
