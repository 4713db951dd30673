#include "reports/modReport.h"

#include "core/ProgramFiles.h"
#include "core/Tax.h"
#include "platform/paper/Rtf.h"
#include "platform/system/Clock.h"
#include "platform/system/Files.h"
#include "platform/values/Formats.h"
#include "platform/values/Text.h"

#include <QDir>

namespace duzo::reports {

Document& StartDocument(Report& report, const QString& fileName, const QString& title)
{
    report.fileName = fileName;
    report.title = title;
    return report.document;
}

QString ExportReport(const Report& report)
{
    QString path = ReportDocFolder() + '/' + LegalFileName(report.fileName);
    EnsureFolder(ReportDocFolder());
    WriteFileSafely(path, ToRtf(report.document));
    return path;
}

void StoreSubHeading(Document& document, const QString& text)
{
    const DocumentFont font = document.Font();
    document.SetFont({font.name, 10, true, font.italic});
    document.AddParagraph(text);
    document.SetFont({font.name, 8, false, font.italic});
}

void StoreBreak(Document& document)
{
    document.MoveDown(75);
    document.DrawRule();
    document.MoveDown(175);
}

void EndTable(Document& document)
{
    document.EndTable();
    document.MoveDown(150);
}

void DrawPict(Document& document, const QString& path)
{
    const QImage picture(path);
    if (picture.isNull())
        return;
    QRect room = QRect({}, document.SheetSize()) - document.Margins();
    room.setTop(document.Position());
    document.DrawPicture(picture, room);
    document.AddRawRtf(RtfPicture(picture, FittedSize(picture, room.size())));
}

void StoreHeadings(Document& document, const QString& titleLine, PrintDate printDate)
{
    StoreSubHeading(document, "Kestro's Duzo System");
    StoreSubHeading(document, titleLine);
    if (printDate == PrintDate::Shown)
        StoreSubHeading(document, "Print date: " + FormatDayAndDate(Today()));
    StoreBreak(document);
}

void ImportPicture(Document& document, const QString& path, const QByteArray& copy)
{
    // A backslash is doubled once for the field, and once more for the file that holds the field.
    const QByteArray name = EscapeRtf(QDir::toNativeSeparators(path).replace('\\', R"(\\)"));
    const QByteArray result = copy.isEmpty() ? QByteArray() : R"({\fldrslt )" + copy + '}';
    document.AddRawRtf(R"({\field{\*\fldinst { INCLUDEPICTURE ")" + name + R"(" \\* MERGEFORMATINET \\d }})" +
                       result + "}\r\n");
}

QString PeriodText(DateRange period)
{
    return FormatDate(period.from) + " to " + FormatDate(period.to);
}

QString PeriodTextWithDays(DateRange period)
{
    return FormatDayAndDate(period.from) + " to " + FormatDayAndDate(period.to);
}

QString TaxIncludedTitle()
{
    return gTaxName.isEmpty() ? QString() : TaxCaption();
}

} // namespace duzo::reports
