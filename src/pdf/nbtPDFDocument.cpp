#include "pdf/nbtPDF.h"

#include "platform/system/Paths.h"
#include "platform/system/Programs.h"
#include "platform/values/Failure.h"
#include "platform/values/Text.h"

#include <QFileInfo>

#include <cmath>
#include <utility>

namespace duzo::pdf {

void nbtPDF::PDFBeginDoc()
{
    if (mFileName.isEmpty())
        throw Failure("The PDF file has no name.");
    mDocument = std::make_unique<Document>(mFileName, mInfo);
    mCurrentPage = 1;
    mPageCount = 1;
}

void nbtPDF::PDFEndPage()
{
    mPageSizes.push_back(mPageSizes.back());
    DrawWatermark();
}

void nbtPDF::PDFNewPage()
{
    CurrentDocument().NewPage();
    ++mCurrentPage;
    mPosition = QPointF(mMargins.left, mMargins.top);
    DrawWatermark();
}

void nbtPDF::PDFEndDoc()
{
    DrawWatermark();
    CurrentDocument();
    // Whether or not it can be finished, the document is over.
    const auto bookmarks = std::exchange(mBookmarks, {});
    std::exchange(mDocument, nullptr)
        ->Finish({mPageSizes, mFonts.Names(), bookmarks, ScaleFactor(), mViewer});
    mPageCount = mCurrentPage;

    if (mHost.fileWritten)
        mHost.fileWritten();
    if (mView)
        Tell(Message::Kind::Notice, "Generated PDF file - ", "PDF file generated.");
    StartReader();
}

void nbtPDF::PDFSetBookmark(const QString& text, int level, double y)
{
    mBookmarks.push_back({text, level, mCurrentPage, y == -1 ? mPosition.y() : y});
}

Document& nbtPDF::CurrentDocument()
{
    if (!mDocument)
        throw Failure("No PDF document is being written.");
    return *mDocument;
}

void nbtPDF::DrawWatermark()
{
    if (!mWatermark)
        return;
    constexpr int size = 50;
    constexpr double angle = 45;
    constexpr RgbParts pink{255, 192, 203};
    PDFSetFont(Font::Arial, size, Style::Bold);
    PDFSetTextColor(pink);
    // The divisors go with the sine and cosine of 45 radians, not of 45 degrees.
    const double width = PDFGetStringWidth(*mWatermark, {}, size);
    const double x = (PDFGetPageWidth() - std::cos(angle) * width) / 2.75;
    const double y = (std::sin(angle) * width + PDFGetPageHeight()) / 2.15;
    PDFSetRotation(angle);
    PDFTextOut(*mWatermark, x, y);
}

void nbtPDF::StartReader() const
{
    const QString reader = mHost.readerPath ? Trim(mHost.readerPath()) : QString();
    if (reader.isEmpty()) {
        if (mHost.log)
            mHost.log("PDFEndDoc() wsPathAdobe:(desktop) PDFGetFileName:" + mFileName);
        OpenDocument(mFileName); // a desktop without a reader is no error
        return;
    }
    // An absolute path cannot be taken for one of the reader's switches.
    if (!StartProgram(reader, {QFileInfo(mFileName).absoluteFilePath()}))
        throw Failure(QString("%1 was written, but the PDF reader %2 could not be started.")
                          .arg(ShownPath(mFileName), ShownPath(reader)));
}

} // namespace duzo::pdf
