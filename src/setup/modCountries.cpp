#include "setup/modCountries.h"

#include "core/Connection.h"
#include "core/Tax.h"

namespace duzo::setup {

std::vector<Country> ListCountries()
{
    return ExecuteSQL("SELECT * FROM Countries ORDER BY Country_Name, Country_ID").Map([](const Record& row) {
        return Country{
            .id = row["Country_ID"].As<CountryID>(),
            .name = row["Country_Name"].Text(),
            .registrationName = row["Registration_Name"].Text(),
            .taxName = row["Tax_Name"].Text(),
        };
    });
}

void AddCountry(const Country& country)
{
    ExecuteSQL("INSERT INTO Countries (Country_Name, Registration_Name, Tax_Name) VALUES (?, ?, ?)",
               country.name, country.registrationName, country.taxName);
}

void UpdateCountry(const Country& country)
{
    RequireChange(ExecuteSQL("UPDATE Countries SET Country_Name = ?, Registration_Name = ?, Tax_Name = ? "
                             "WHERE Country_ID = ?",
                             country.name, country.registrationName, country.taxName, country.id));
    GetTaxName();
}

void DeleteCountry(CountryID country)
{
    ExecuteSQL("DELETE FROM Countries WHERE Country_ID = ?", country);
}

} // namespace duzo::setup
