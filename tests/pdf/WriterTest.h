#pragma once

#include "pdf/nbtPDF.h"
#include "platform/system/Files.h"
#include "platform/values/Failure.h"
#include "support/sandbox/PdfReaders.h"
#include "support/sandbox/Sandbox.h"

#include <QBuffer>
#include <QImage>

namespace duzo::pdf {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

inline QByteArray Jpeg(int width, int height, QImage::Format format = QImage::Format_RGB32)
{
    QImage picture(width, height, format);
    picture.fill(Qt::darkGreen);
    QBuffer file;
    EXPECT_TRUE(picture.save(&file, "JPEG"));
    return file.data();
}

/// A writer with the shipped fonts and a file name, whose messages are collected as "title|text".
class WriterTest : public SandboxTest {
protected:
    WriterTest()
    {
        pdf.PDFLoadAfm(FontsFolder());
        pdf.PDFFileName(path);
    }

    /// Opens a page of 600 x 800 on which the unit is the point, with no margin, in Helvetica 10 (/F5).
    void BeginInPoints()
    {
        pdf.PDFSetUnit(Unit::Point);
        pdf.PDFFormatPage(PageSize{600, 800});
        pdf.PDFSetMargins(0, 0);
        pdf.PDFSetFont(Font::Arial, 10);
        pdf.PDFBeginDoc();
    }

    /// Ends the document, has it checked, and returns its source with "|" for each CR LF.
    std::string Finish()
    {
        pdf.PDFEndDoc();
        EXPECT_TRUE(IsSoundPdf(path));
        return ReadFile(path).replace("\r\n", "|").toStdString();
    }

    void TurnPage()
    {
        pdf.PDFEndPage();
        pdf.PDFNewPage();
    }

    QString Saved(const QString& name, const QByteArray& contents) const
    {
        EnsureFolder(QFileInfo(Path(name)).path());
        WriteFileSafely(Path(name), contents);
        return Path(name);
    }

    bool NoFileIsLeft() const { return QDir(Path()).entryList(QDir::Files).isEmpty(); }

    const QString path = Path("Invoice - O'Neil & Co.pdf");
    QString readerPath;
    QStringList messages, log;
    nbtPDF pdf{
        {.showMessage = [this](const Message& message) { messages << message.title + '|' + message.text; },
         .log = [this](const QString& line) { log << line; },
         .readerPath = [this] { return readerPath; }}};
};

} // namespace duzo::pdf
