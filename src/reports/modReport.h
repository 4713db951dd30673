#pragma once

#include "platform/paper/Document.h"
#include "platform/values/Dates.h"

namespace duzo::reports {

/// A document with the names under which it is filed and e-mailed. The report window hands an empty one,
/// on the printer's paper, to a function such as PrintDuzoList, and shows what that has drawn.
struct Report {
    Document document;
    QString fileName; ///< in "Report Doc"
    QString title;    ///< the subject of an e-mail that carries the file
};

/// The first step of every report: names it, and gives the document to draw into.
Document& StartDocument(Report& report, const QString& fileName, const QString& title);

/// Writes the report's Word-compatible file over any earlier one, and gives its path.
QString ExportReport(const Report& report);

/// One bold 10-point line. It leaves the font at 8 points, not bold, whatever it was before.
void StoreSubHeading(Document& document, const QString& text);
/// A rule across the page, with room above and below it.
void StoreBreak(Document& document);
/// Ends the open table, and leaves a little room below it.
void EndTable(Document& document);
/// Draws a picture file at the position, which stays. A file that cannot be read draws nothing.
void DrawPict(Document& document, const QString& path);

enum class PrintDate { Shown, Omitted };

/// How a report begins: the system's name, its title line, the print date, and a rule.
void StoreHeadings(Document& document, const QString& titleLine, PrintDate printDate = PrintDate::Shown);

/// Links a picture file into the exported file. `copy`, from RtfPicture, is what is seen by a reader who
/// does not have that file.
void ImportPicture(Document& document, const QString& path, const QByteArray& copy = {});

/// "01-Mar-2025 to 31-Mar-2025".
QString PeriodText(DateRange period);
/// The same with the days' names: "Sat 01-Mar-2025 to Mon 31-Mar-2025".
QString PeriodTextWithDays(DateRange period);
/// The title of a tax column: "GST inc.", or nothing when the tax has no name.
QString TaxIncludedTitle();

} // namespace duzo::reports
