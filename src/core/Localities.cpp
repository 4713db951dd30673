#include "core/Localities.h"

#include "core/Connection.h"

namespace duzo {
namespace {

std::vector<Locality> LocalitiesOf(const std::string& table)
{
    // With MIN, the other columns come from the row that holds the minimum.
    return ExecuteSQL("SELECT Suburb, Post_Code, MIN(rowid) FROM " + table +
                      " WHERE Suburb <> '' GROUP BY Suburb ORDER BY Suburb")
        .Map([](const Record& row) {
            return Locality{row[0].Text(), row[1].Text().toUpper()};
        });
}

} // namespace

std::vector<Locality> ClientLocalities()
{
    return LocalitiesOf("Clients");
}

std::vector<Locality> SupplierLocalities()
{
    return LocalitiesOf("Suppliers");
}

std::vector<Locality> InUpperCase(std::vector<Locality> localities)
{
    for (Locality& locality : localities)
        locality.suburb = locality.suburb.toUpper();
    return localities;
}

} // namespace duzo
