#pragma once

#include <QString>

namespace duzo {

/// Issues the next invoice number. It is used up whether or not an invoice is saved with it.
QString GetNextInvoiceNumber();

} // namespace duzo
