#pragma once

#include "reports/documents/PdfPages.h"
#include "reports/documents/modJobLines.h"
#include "reports/documents/modStationery.h"

// What client documents share as PDF files.

namespace duzo::reports {

/// From the start of a line of a list to the rule below it.
inline constexpr double kRuleStep = 0.25;

/// The letterhead, and the rule under it.
void PrintHeaderPDF(PdfPages& pages, const Letterhead& letterhead);

/// The nearest that the standard fonts come to the user's font for notes.
PdfFont NotesFontPDF(const Notes& notes);

/// The cells, and after them the two columns in which lists end, the first of which starts at x.
std::vector<PdfCell> WithAmounts(std::vector<PdfCell> cells, const QString& amount, const QString& tax,
                                 double x = 14);
std::vector<PdfCell> WithAmounts(std::vector<PdfCell> cells, const Charge& charge, double x = 14);

} // namespace duzo::reports
