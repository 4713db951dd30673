#include "core/Localities.h"

#include "core/Connection.h"

namespace duzo {

std::vector<Locality> ClientLocalities()
{
    // With MIN, the other columns come from the row that holds the minimum.
    return ExecuteSQL("SELECT Suburb, Post_Code, MIN(Client_ID) FROM Clients WHERE Suburb <> '' "
                      "GROUP BY Suburb ORDER BY Suburb")
        .Map([](const Record& row) {
            return Locality{row[0].Text(), row[1].Text().toUpper()};
        });
}

std::vector<Locality> InUpperCase(std::vector<Locality> localities)
{
    for (Locality& locality : localities)
        locality.suburb = locality.suburb.toUpper();
    return localities;
}

} // namespace duzo
