#include "platform/paper/windows/PrinterPresence.h"

#include "platform/values/Failure.h"

#include <QPrinterInfo>

namespace duzo {

// Without a printer, Windows' print dialog shows nothing at all.
void RequirePrinter()
{
    if (QPrinterInfo::availablePrinters().isEmpty())
        throw Refusal("No printer is installed. Please add one in the printer settings of Windows, and try "
                      "again.");
}

} // namespace duzo
