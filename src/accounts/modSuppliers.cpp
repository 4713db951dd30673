#include "accounts/modSuppliers.h"

#include "core/Connection.h"
#include "core/Tax.h"

namespace duzo::accounts {
namespace {

Supplier ToSupplier(const Record& row)
{
    return {
        .id = row["Supplier_ID"].As<SupplierID>(),
        .name = row["Supplier_Name"].Text(),
        .contact = row["Contact_Name"].Text(),
        .streetNumber = row["Street_Number"].Text(),
        .street = row["Street"].Text(),
        .suburb = row["Suburb"].Text(),
        .postCode = row["Post_Code"].Text(),
        .phone = row["Phone"].Text(),
        .fax = row["Fax"].Text(),
        .email = row["Email"].Text(),
        .registrationNumber = row["ABN"].Text(),
        .method = row["Payment_Type"].Text(),
        .account = row["GL_Account_ID"].As<GLAccountID>(),
    };
}

} // namespace

ListItems SupplierChoices()
{
    return ToListItems(ExecuteSQL("SELECT Supplier_ID, Supplier_Name FROM Suppliers ORDER BY 2, 1"));
}

std::optional<Supplier> FindSupplier(SupplierID supplier)
{
    const auto row = ExecuteSQL("SELECT * FROM Suppliers WHERE Supplier_ID = ?", supplier).First();
    return row ? std::optional(ToSupplier(*row)) : std::nullopt;
}

void SaveSupplier(const Supplier& supplier)
{
    Transaction transaction;
    const SupplierID id = supplier.id
                              ? supplier.id
                              : ExecuteSQL("INSERT INTO Suppliers DEFAULT VALUES").InsertedKey<SupplierID>();
    RequireChange(ExecuteSQL(
        R"(UPDATE Suppliers SET Supplier_Name = ?, Contact_Name = ?, Street_Number = ?, Street = ?, Suburb = ?,
               Post_Code = ?, Phone = ?, Fax = ?, Email = ?, ABN = ?, Payment_Type = ?, GL_Account_ID = ?
           WHERE Supplier_ID = ?)",
        supplier.name, supplier.contact, supplier.streetNumber, supplier.street, supplier.suburb,
        supplier.postCode, supplier.phone, supplier.fax, supplier.email, supplier.registrationNumber,
        supplier.method, supplier.account, id));
    transaction.Commit();
}

void DeleteSupplier(SupplierID supplier)
{
    ExecuteSQL("DELETE FROM Suppliers WHERE Supplier_ID = ?", supplier);
}

QString RegistrationName()
{
    const RecordSet business = ExecuteSQL("SELECT Country_ID FROM infPersonalDetails");
    return business.empty() ? "ABN"
                            : GetRegistrationAndTaxName(business.Scalar().As<CountryID>()).remove(u':');
}

} // namespace duzo::accounts
