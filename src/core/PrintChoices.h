#pragma once

#include "core/Globals.h"

// What one subject's window says when it asks for another's report or document.

namespace duzo {

/// How a client document shows its prices.
enum class Prices { IncludeTax, ExcludeTax };

/// A client document is either previewed, with a Word-compatible file, or written as a PDF file.
enum class Rendering { ReportWindow, Pdf };

inline Rendering ChosenRendering()
{
    return gInvoicePrintingFormat == PrintingFormat::Word ? Rendering::ReportWindow : Rendering::Pdf;
}

enum class Delivery { Show, Email };

enum class DiaryOrder { Sequence, Suburb };
enum class ClientGroup { All, ActiveRegular, ActiveCasual, PendingQuotes };
enum class InvoiceListOrder { Date, InvoiceNumber, Client };
enum class DebtorOrder { Name, AmountOwing, DaysAsDebtor };
enum class PurchaseOrder { Date, Supplier, Account };

} // namespace duzo
