#include "platform/paper/windows/PrinterPresence.h"

namespace duzo {

// The print dialog can write the pages into a PDF file without any printer.
void RequirePrinter() {}

} // namespace duzo
