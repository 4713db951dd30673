#pragma once

#include "platform/paper/windows/Printing.h"
#include "support/sandbox/Printers.h"

#include <QPageRanges>

#include <gtest/gtest.h>

namespace duzo {

/// Every row of every table, headers included, as its visible cells joined by "|", with "\n" for
/// the line breaks inside them.
QStringList TableRows(const Document& document);
QStringList Paragraphs(const Document& document);
/// The lines of text on a page, in the order drawn.
QStringList TextsOn(const Page& page);
/// Whether the word is on the pages, and whole wherever it is: no line ends in its beginning, or begins
/// with its end.
testing::AssertionResult ShowsWordWhole(const Document& document, const QString& word);

/// A rich-text file as an independent reader sees it.
QString ReadRtf(const QByteArray& rtf);
/// The text of each page of the document printed to a PDF file, as an independent reader sees it.
QStringList PrintedPages(const Document& document, const QPageRanges& chosen = {});

/// Fails the test unless the printed pages and the exported file hold the text of the preview.
void ExpectSameOnPaperAndInFile(const Document& document, const QByteArray& rtf);

/// Stands in for the system's printers while it lives, and keeps what is printed.
class FakePrinters {
public:
    struct Job {
        QString name;
        Document document;
    };

    QPageSize::PageSizeId paper = QPageSize::A4;
    std::vector<Job> jobs;

private:
    Replacement mPaper = DefaultPrinterPaper.Replace([this] { return paper; });
    Replacement mPrint =
        PrintDocument.Replace([this](const Document& document, const QString& name, PrinterChoice) {
            jobs.push_back({name, document});
        });
};

} // namespace duzo
