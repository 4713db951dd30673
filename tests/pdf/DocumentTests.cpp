#include "WriterTest.h"

#include "platform/system/Programs.h"

namespace duzo::pdf {
namespace {

using PdfDocument = WriterTest;

TEST_F(PdfDocument, HasItsObjectsInOrderAndLocatesEach)
{
    Saved("one font/Courier.afm", "");
    pdf.PDFLoadAfm(Path("one font"));
    pdf.PDFTitle("Invoice");
    EXPECT_EQ(pdf.PDFNbPage(), -1);
    pdf.PDFBeginDoc();
    pdf.PDFEndPage();
    pdf.PDFOrientation(Orientation::Landscape);
    pdf.PDFNewPage();
    const std::string file = Finish();

    EXPECT_EQ(pdf.PDFNbPage(), 2);
    EXPECT_EQ(
        file.substr(0, file.find("xref|")),
        "%PDF-1.3|"
        "1 0 obj|<<|/Producer ()|/Author ()|/CreationDate (D:20250312103000)|/Creator ()|/Keywords ()|"
        "/Subject ()|/Title (Invoice)|/ModDate ()|>>|endobj||"
        "2 0 obj|<< /Length 3 0 R| >>|stream|endstream|endobj||"
        "%DEBUT_OBJ/%|3 0 obj|0|endobj|%FIN_OBJ/%||"
        "4 0 obj|<< /Length 5 0 R| >>|stream|%FIN_OBJ/%|%DEBUT_OBJ/%|endstream|endobj||"
        "5 0 obj|26|endobj||"
        "6 0 obj|<< /Type /Font|/Subtype /Type1|/Name /F1|/BaseFont /Courier|/Encoding /WinAnsiEncoding|>>|"
        "endobj||"
        "%DEBUT_OBJ/%|7 0 obj|<< /Type /Pages|/Kids [|9 0 R|10 0 R|]|/Count 2|>>|endobj||"
        "8 0 obj|<< /ProcSet [ /PDF /Text /ImageC]|/XObject << |>>|/Font << |/F1 6 0 R |>>|>>|endobj||"
        "9 0 obj|<< /Type /Page|/Parent 7 0 R|/MediaBox [ 0 0 595.28 841.89]|/Resources 8 0 R|"
        "/Contents 2 0 R|>>|endobj|%FIN_OBJ/%||"
        "10 0 obj|<< /Type /Page|/Parent 7 0 R|/MediaBox [ 0 0 842 595]|/Resources 8 0 R|"
        "/Contents 4 0 R|>>|endobj|%FIN_OBJ/%||"
        "11 0 obj|<<|/Type /Catalog|/Pages 7 0 R|/OpenAction [9 0 R /Fit]|/PageLayout "
        "/SinglePage|>>|endobj||");

    // Readers forgive an offset that points at the comment before an object.
    const QByteArray bytes = ReadFile(path);
    const qsizetype entries = bytes.indexOf("0000000000 65535 f");
    for (int object = 1; object <= 11; ++object) {
        const int offset = bytes.mid(entries + 20 * object, 10).toInt();
        EXPECT_TRUE(bytes.mid(offset).startsWith(QByteArray::number(object) + " 0 obj")) << object;
    }
}

TEST_F(PdfDocument, ALongOneOutgrowsSixteenBits)
{
    pdf.PDFBeginDoc();
    for (int page = 1; page < 11'000; ++page)
        TurnPage();
    pdf.PDFTextOut("Last", 1, 1);
    pdf.PDFEndDoc();
    EXPECT_THAT(OutputOf("pdftotext", {"-f", "11000", path, "-"}).toStdString(), HasSubstr("Last"));
}

TEST_F(PdfDocument, ViewerSettingsReachTheCatalog)
{
    pdf.PDFSetZoomMode(150);
    pdf.PDFSetLayoutMode(Layout::ReadersChoice);
    pdf.PDFUseThumbs(true);
    pdf.PDFSetViewerPreferences(7'123'456);
    pdf.PDFBeginDoc();
    EXPECT_THAT(Finish(),
                HasSubstr(" 0 R /XYZ null null 1.50]|/PageMode /UseThumbs|/ViewerPreferences<<|"
                          "/HideMenubar true|/HideToolbar true|/HideWindowUI true|/DisplayDocTitle true|"
                          "/CenterWindow true|/FitWindow true|>>|>>|"));

    pdf.PDFInit();
    pdf.PDFSetZoomMode(Zoom::FitWidth);
    pdf.PDFSetLayoutMode(Layout::TwoColumns);
    pdf.PDFUseOutlines(true);
    pdf.PDFSetViewerPreferences(7);
    pdf.PDFBeginDoc();
    EXPECT_THAT(Finish(), HasSubstr(" 0 R /FitH null]|/PageLayout /TwoColumnLeft|/Outlines 0 0 R|"
                                    "/PageMode /UseOutlines|/ViewerPreferences<<|>>|>>|"));
}

TEST_F(PdfDocument, InformationTextsSurviveBracketsAndBackslashes)
{
    pdf.PDFTitle("Zoë :) C:\\");
    pdf.PDFAuthor("(open");
    pdf.PDFBeginDoc();
    Finish();
    EXPECT_THAT(OutputOf("pdfinfo", {path}).toStdString(),
                AllOf(HasSubstr(" Zoë :) C:\\\n"), HasSubstr(" (open\n")));
}

TEST_F(PdfDocument, BookmarksFormATreeAndStayOutOfTheNextDocument)
{
    BeginInPoints();
    pdf.PDFUseOutlines(true);
    pdf.PDFSetBookmark("A)", 0, 100);
    pdf.PDFSetBookmark("B", 1, 0);
    pdf.PDFSetBookmark("C", 2, 0);
    pdf.PDFSetBookmark("D", 1, 0);
    TurnPage();
    pdf.PDFDrawLineVer(10, 10, 40);
    pdf.PDFSetBookmark("E\\");

    EXPECT_THAT(
        Finish(),
        AllOf(HasSubstr("24 0 obj|<</Title (A\\))|/Parent 29 0 R|/Next 28 0 R|/First 25 0 R|/Last 27 0 R|"
                        "/Dest [22 0 R /XYZ 0 700.00 null]|/Count 0>>|"),
              HasSubstr("(B)|/Parent 24 0 R|/Next 27 0 R|/First 26 0 R|/Last 26 0 R|/Dest"),
              HasSubstr("(C)|/Parent 25 0 R|/Dest"), HasSubstr("(D)|/Parent 24 0 R|/Prev 25 0 R|/Dest"),
              HasSubstr("(E\\\\)|/Parent 29 0 R|/Prev 24 0 R|/Dest [23 0 R /XYZ 0 750.00 null]"),
              HasSubstr("29 0 obj|<</Type /Outlines /First 24 0 R|/Last 28 0 R>>|"),
              HasSubstr("/Outlines 29 0 R|")));

    pdf.PDFInit();
    pdf.PDFBeginDoc();
    EXPECT_THAT(Finish(), Not(HasSubstr("/Dest")));
}

TEST_F(PdfDocument, OneThatCannotBeFinishedLeavesNoFileAndIsNotAnnounced)
{
    Replacement disk;
    const std::function<void()> faults[] = {
        [&] { pdf.PDFSetBookmark("no parent", 1); },
        [&] { pdf.PDFSetBookmark("above the top", -1); },
        [&] { pdf.PDFNewPage(); },
        [&] {
            disk =
                BeforeFileStep.Replace([](FileStep, const QString&) { throw Failure("The disk is full."); });
        },
    };
    pdf.PDFView(true);
    for (const auto& fault : faults) {
        pdf.PDFInit();
        pdf.PDFBeginDoc();
        fault();
        EXPECT_THROW(pdf.PDFEndDoc(), Failure);
        EXPECT_TRUE(NoFileIsLeft());
    }
    EXPECT_THAT(messages, IsEmpty());
    EXPECT_THAT(startedPrograms, IsEmpty());
}

TEST_F(PdfDocument, NeedsAPlaceForItsFile)
{
    for (const QString& name : {QString(), Path("missing/a.pdf")}) {
        pdf.PDFFileName(name);
        EXPECT_THROW(pdf.PDFBeginDoc(), Failure);
        EXPECT_THROW(pdf.PDFEndDoc(), Failure);
    }
}

TEST_F(PdfDocument, OpensInTheChosenReaderOrElseOnTheDesktop)
{
    readerPath = " /opt/My Reader/read ";
    pdf.PDFBeginDoc();
    pdf.PDFEndDoc();
    EXPECT_THAT(messages, IsEmpty());

    readerPath = "  ";
    pdf.PDFView(true);
    pdf.PDFBeginDoc();
    pdf.PDFEndDoc();
    EXPECT_THAT(messages, ElementsAre("Generated PDF file - nbtPDF 1.0|PDF file generated."));
    EXPECT_THAT(startedPrograms,
                ElementsAre(QStringList{"/opt/My Reader/read", path}, QStringList{"open", path}));
    EXPECT_THAT(log, ElementsAre("PDFEndDoc() wsPathAdobe:(desktop) PDFGetFileName:" + path));
}

TEST_F(PdfDocument, OnlyAChosenReaderThatDoesNotStartIsAnError)
{
    const auto nothingStarts = StartProgram.Replace([](const QString&, const QStringList&) { return false; });
    readerPath = "reader";
    pdf.PDFBeginDoc();
    EXPECT_THROW(pdf.PDFEndDoc(), Failure);
    EXPECT_TRUE(IsSoundPdf(path));

    readerPath.clear();
    pdf.PDFBeginDoc();
    EXPECT_NO_THROW(pdf.PDFEndDoc());
}

TEST_F(PdfDocument, TheWatermarkRunsAcrossEveryPage)
{
    BeginInPoints();
    pdf.PDFWatermark("COPY");
    TurnPage();
    const std::string mark =
        "q 1.000 0.753 0.796 rg |%DEBUT_TEXT/%|BT|0.70711 0.70711 -0.70711 0.70711 191.11 371.83 Tm|"
        "/F6 50.00 Tf|(COPY) Tj|ET|Q|%FIN_TEXT/%|";
    EXPECT_THAT(Finish(),
                AllOf(HasSubstr("stream|" + mark + "endstream"), HasSubstr(mark + mark + "endstream")));
}

} // namespace
} // namespace duzo::pdf
