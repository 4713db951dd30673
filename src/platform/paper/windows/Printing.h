#pragma once

#include "platform/paper/Document.h"
#include "platform/paper/windows/PrinterChoice.h"
#include "platform/system/Seam.h"

class QPrinter;

namespace duzo {

/// The paper in the default printer; A4 when there is no printer.
extern Seam<QPageSize::PageSizeId()> DefaultPrinterPaper;

/// Prints it as a job of this name, unless the user is asked for a printer and cancels.
extern Seam<void(const Document&, const QString& name, PrinterChoice)> PrintDocument;

/// Sets a printer's paper and orientation to the document's.
void SetUpPrinter(QPrinter& printer, const Document& document);
/// Prints the pages chosen on the printer, made smaller if its paper has been changed to a smaller one.
void PrintPages(QPrinter& printer, const Document& document);

} // namespace duzo
