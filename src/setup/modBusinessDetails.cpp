#include "setup/modBusinessDetails.h"

#include "core/Connection.h"
#include "core/Options.h"

namespace duzo::setup {
namespace {

DivisionID DivisionNamed(const QString& name)
{
    if (name.isEmpty())
        return {};
    const auto known = ExecuteSQL("SELECT MIN(Division_ID) FROM Divisions WHERE Division_Name = ?", name)
                           .Scalar()
                           .As<DivisionID>();
    return known ? known
                 : ExecuteSQL("INSERT INTO Divisions (Division_Name) VALUES (?)", name)
                       .InsertedKey<DivisionID>();
}

} // namespace

BusinessDetails ReadBusinessDetails()
{
    const Record row =
        ExecuteSQL("SELECT * FROM infPersonalDetails LEFT JOIN Divisions USING (Division_ID)")[0];
    return {
        .fseCode = row["FSE_Code"].Text(),
        .companyName = row["Company_Name"].Text(),
        .firstName = row["First_Name"].Text(),
        .surname = row["Surname"].Text(),
        .streetNumber = row["Street_Number"].Text(),
        .street = row["Street"].Text(),
        .suburb = row["Suburb"].Text(),
        .postCode = row["Post_Code"].Text(),
        .phone1 = row["Phone_1"].Text(),
        .phone2 = row["Phone_2"].Text(),
        .fax = row["Fax"].Text(),
        .email = row["Email"].Text(),
        .provider = row["Provider"].Text(),
        .acn = row["ACN"].Text(),
        .abn = row["ABN"].Text(),
        .accountName = row["Account_Name"].Text(),
        .bsbAccountNumber = row["BSB_Account_Number"].Text(),
        .country = row["Country_ID"].As<CountryID>(),
        .division = row["Division_Name"].Text(),
    };
}

void SaveBusinessDetails(const BusinessDetails& details)
{
    Transaction transaction;
    ExecuteSQL("UPDATE infPersonalDetails SET FSE_Code = ?, Company_Name = ?, First_Name = ?, Surname = ?, "
               "Street_Number = ?, Street = ?, Suburb = ?, Post_Code = ?, Phone_1 = ?, Phone_2 = ?, Fax = ?, "
               "Email = ?, Provider = ?, ACN = ?, ABN = ?, Account_Name = ?, BSB_Account_Number = ?, "
               "Country_ID = ?, Division_ID = ?",
               details.fseCode, details.companyName, details.firstName, details.surname, details.streetNumber,
               details.street, details.suburb, details.postCode, details.phone1, details.phone2, details.fax,
               details.email, details.provider, details.acn, details.abn, details.accountName,
               details.bsbAccountNumber, NullIfNone(details.country),
               NullIfNone(DivisionNamed(details.division)));
    transaction.Commit();
    LoadBusinessDetails();
}

ListItems CountryChoices()
{
    return ToListItems(ExecuteSQL("SELECT Country_ID, Country_Name FROM Countries ORDER BY 2, 1"));
}

ListItems DivisionChoices()
{
    return ToListItems(ExecuteSQL("SELECT Division_ID, Division_Name FROM Divisions ORDER BY 2, 1"));
}

} // namespace duzo::setup
