#include "support/documents/Documents.h"

#include "platform/system/Files.h"
#include "support/sandbox/PdfReaders.h"

#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocumentFragment>

#include <gtest/gtest.h>

namespace duzo {

namespace {

QString RowText(const Table& table, const TableRow& row)
{
    QStringList cells;
    for (const VisibleCell& visible : table.VisibleCells(row))
        cells << PrintableLines(visible.cell->text).join(u'\n');
    return cells.join(u'|');
}

/// Readers space a text in their own ways.
std::string WithoutSpace(QString text)
{
    static const QRegularExpression space(R"([\s\x{a0}\x{fdd0}\x{fdd1}]+)");
    return text.remove(space).toStdString();
}

QString ExportedText(const Document& document)
{
    QString text;
    for (const block::Any& any : document.Blocks()) {
        if (const auto* paragraph = std::get_if<block::Paragraph>(&any))
            text += paragraph->text;
        const auto* table = std::get_if<Table>(&any);
        if (!table)
            continue;
        const auto add = [&](const TableRow& row) {
            for (const VisibleCell& visible : table->VisibleCells(row))
                text += visible.cell->text;
        };
        bool headerDue = true;
        for (const TableRow& row : table->rows) {
            if (table->header && headerDue)
                add(*table->header);
            add(row);
            headerDue = row.pageBreakAfter;
        }
        if (table->header && table->rows.empty())
            add(*table->header);
    }
    return text;
}

} // namespace

QStringList TableRows(const Document& document)
{
    QStringList rows;
    for (const block::Any& any : document.Blocks()) {
        const auto* table = std::get_if<Table>(&any);
        if (!table)
            continue;
        if (table->header)
            rows << RowText(*table, *table->header);
        for (const TableRow& row : table->rows)
            rows << RowText(*table, row);
    }
    return rows;
}

QStringList Paragraphs(const Document& document)
{
    QStringList texts;
    for (const block::Any& any : document.Blocks())
        if (const auto* paragraph = std::get_if<block::Paragraph>(&any))
            texts << paragraph->text;
    return texts;
}

QStringList TextsOn(const Page& page)
{
    QStringList texts;
    for (const Page::Text& text : page.texts)
        texts << text.text;
    return texts;
}

testing::AssertionResult ShowsWordWhole(const Document& document, const QString& word)
{
    constexpr qsizetype kShortest = 3; // a shorter piece is too likely to end or begin another text
    QStringList lines;
    for (const Page& page : document.Pages())
        lines << TextsOn(page);
    const auto broken = [&](const QString& line) {
        const QString text = line.trimmed();
        for (qsizetype piece = 1; piece < word.size() && !text.contains(word); ++piece)
            if ((piece >= kShortest && text.endsWith(word.left(piece))) ||
                (word.size() - piece >= kShortest && text.startsWith(word.mid(piece))))
                return true;
        return false;
    };
    if (lines.filter(word).isEmpty() || std::ranges::any_of(lines, broken))
        return testing::AssertionFailure()
               << word.toStdString() << " is missing or broken in " << lines.join(" | ").toStdString();
    return testing::AssertionSuccess();
}

QString ReadRtf(const QByteArray& rtf)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("exported.rtf");
    WriteFileSafely(path, rtf);
    // Its plain-text output turns all beyond ASCII into question marks.
    return QTextDocumentFragment::fromHtml(OutputOf("unrtf", {"--html", "--nopict", path})).toPlainText();
}

QStringList PrintedPages(const Document& document, const QPageRanges& chosen)
{
    const QTemporaryDir folder;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFileName(folder.filePath("printed.pdf"));
    SetUpPrinter(printer, document);
    printer.setPageRanges(chosen);
    PrintPages(printer, document);
    QStringList pages = OutputOf("pdftotext", {"-raw", printer.outputFileName(), "-"}).split(u'\f');
    pages.removeLast();
    return pages;
}

void ExpectSameOnPaperAndInFile(const Document& document, const QByteArray& rtf)
{
    const QStringList printed = PrintedPages(document);
    ASSERT_EQ(printed.size(), document.PageCount());
    for (int number = 0; const Page& page : document.Pages())
        EXPECT_EQ(WithoutSpace(printed[number++]), WithoutSpace(TextsOn(page).join(u' ')));
    EXPECT_EQ(WithoutSpace(ReadRtf(rtf)), WithoutSpace(ExportedText(document)));
}

} // namespace duzo
