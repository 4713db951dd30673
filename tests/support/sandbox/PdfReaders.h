#pragma once

#include <QRectF>
#include <QString>

#include <gtest/gtest.h>

#include <vector>

// What readers that nobody here wrote, qpdf and poppler, make of a PDF file.

namespace duzo {

/// qpdf finds nothing to warn of, and poppler draws every page without complaint.
testing::AssertionResult IsSoundPdf(const QString& path);

struct PdfWord {
    QString text;
    int page;   ///< counted from 1
    QRectF box; ///< in points from the page's top left corner
};

/// The words that lie on the pages, in reading order.
std::vector<PdfWord> WordsOfPdf(const QString& path);

/// What a program such as pdfinfo prints. A complaint of its fails the test.
QString OutputOf(const QString& program, const QStringList& arguments);

} // namespace duzo
