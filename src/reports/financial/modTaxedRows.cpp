#include "reports/financial/modTaxedRows.h"

#include "core/Globals.h"

namespace duzo::reports {

QString TaxName()
{
    return gTaxName.isEmpty() ? "Tax" : gTaxName;
}

QString AccountOf(const Record& row)
{
    return IfNull(row["GL_Account_Name"], kUnallocated);
}

} // namespace duzo::reports
