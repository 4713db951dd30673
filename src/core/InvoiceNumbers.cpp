#include "core/InvoiceNumbers.h"

#include "core/Connection.h"

namespace duzo {

QString GetNextInvoiceNumber()
{
    const RecordSet issued = ExecuteSQL(
        "UPDATE infSystem SET Invoice_Number = IFNULL(Invoice_Number, 0) + 1 RETURNING Invoice_Number");
    RequireChange(issued);
    return issued.Scalar().Text();
}

} // namespace duzo
