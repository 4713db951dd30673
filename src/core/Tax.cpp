#include "core/Tax.h"

#include "core/Connection.h"

namespace duzo {

void GetTaxName()
{
    const RecordSet country =
        ExecuteSQL("SELECT Tax_Name FROM infPersonalDetails JOIN Countries USING (Country_ID)");
    gTaxName = country.empty() ? "GST" : country.Scalar().Text();
}

QString GetRegistrationAndTaxName(CountryID country)
{
    const auto row =
        ExecuteSQL("SELECT Registration_Name, Tax_Name FROM Countries WHERE Country_ID = ?", country).First();
    if (!row)
        return {};
    gTaxName = IfNull((*row)["Tax_Name"], "GST");
    return IfNull((*row)["Registration_Name"], "ABN");
}

} // namespace duzo
