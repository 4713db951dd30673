#pragma once

#include "pdf/Color.h"
#include "pdf/Document.h"
#include "pdf/FontLibrary.h"
#include "pdf/Host.h"
#include "pdf/Types.h"

#include <QRectF>

#include <memory>
#include <optional>
#include <vector>

namespace duzo::pdf {

/// Writes PDF 1.3 files in the standard fonts:
///
///     nbtPDF pdf(host);
///     pdf.PDFLoadAfm(FontsFolder());
///     pdf.PDFFileName(path);
///     pdf.PDFBeginDoc();
///     pdf.PDFSetFont(Font::Arial, 9, Style::Bold);
///     pdf.PDFTextOut("Invoice", 1, 2.5);
///     pdf.PDFEndPage();   // these two, in this order, before each further page
///     pdf.PDFNewPage();
///     pdf.PDFEndDoc();
///
/// Positions are in user units (centimetres at first) from the page's top left corner. Page sizes, font
/// sizes and text widths are in points. Cells, links, underlining and the watermark mix the two, so
/// they come out right only with the point as the unit.
///
/// A refused setting or picture is told to the host, and the work goes on. Any other failure throws.
/// The file appears only when PDFEndDoc has completed it.
class nbtPDF {
public:
    explicit nbtPDF(Host host = {});

    // Settings (nbtPDF.cpp)

    /// Makes the writer ready for another document, and drops an unfinished one. The title, the viewer's
    /// settings, the watermark, the font, the line style and the settings of cells stay.
    void PDFInit();

    /// The folder whose metric files give the widths; the next PDFInit takes its fonts from it.
    void PDFPathConfiguration(const QString& sPathConfig) { mFonts.SetFolder(sPathConfig); }
    void PDFSetViewerPreferences(int pViewerPref) { mViewer.preferences = pViewerPref; }
    void PDFWatermark(const QString& sWatermark) { mWatermark = sWatermark; }
    void PDFSetZoomMode(int pZoomMode) { mViewer.zoom = pZoomMode; }
    std::optional<int> PDFGetZoomMode() const { return mViewer.zoom; }
    void PDFUseThumbs(bool boThumbs) { mViewer.useThumbs = boThumbs; }
    void PDFUseOutlines(bool boOutlines) { mViewer.useOutlines = boOutlines; }
    void PDFSetLayoutMode(Layout pLayoutMode);
    std::optional<Layout> PDFGetLayoutMode() const { return mViewer.layout; }
    void PDFSetUnit(Unit unit);
    QString PDFGetUnit() const;

    /// Rounds the page to whole points; landscape also swaps its sides.
    void PDFOrientation(Orientation orientation);
    /// A size that is set after PDFEndPage is that of the next page.
    void PDFFormatPage(PageFormat format);
    void PDFFormatPage(PageSize size) { mPageSizes.back() = size; }
    /// Formats have no names: a text is refused, and gives A4.
    void PDFFormatPage(const QString& format);
    void PDFPageHeight(double points) { mPageSizes.back().height = points; }
    double PDFGetPageHeight() const { return mPageSizes.back().height; }
    void PDFPageWidth(double points) { mPageSizes.back().width = points; }
    double PDFGetPageWidth() const { return mPageSizes.back().width; }

    int PDFPageNumber() const { return mCurrentPage; }
    /// -1 before a document, 1 while it is written, and its number of pages once it is complete.
    int PDFNbPage() const { return mPageCount; }

    // PDFBeginDoc writes these six.
    void PDFProducer(const QString& producer) { mInfo.producer = producer; }
    void PDFSubject(const QString& subject) { mInfo.subject = subject; }
    void PDFKeywords(const QString& keywords) { mInfo.keywords = keywords; }
    void PDFCreator(const QString& creator) { mInfo.creator = creator; }
    void PDFAuthor(const QString& author) { mInfo.author = author; }
    void PDFTitle(const QString& title) { mInfo.title = title; }

    void PDFFileName(const QString& fileName) { mFileName = fileName; }
    QString PDFGetFileName() const { return mFileName; }
    /// Accepted without effect: the writer asks no questions.
    void PDFConfirm(bool /*boConfirm*/) {}
    /// Whether the user is told that the file is complete. The reader is started either way.
    void PDFView(bool boView) { mView = boView; }

    // Margins are rounded to whole user units.
    void PDFSetLeftMargin(double left) { mMargins.left = RoundToWhole(left); }
    double PDFGetLeftMargin() const { return mMargins.left; }
    void PDFSetRightMargin(double right) { mMargins.right = RoundToWhole(right); }
    double PDFGetRightMargin() const { return mMargins.right; }
    void PDFSetTopMargin(double top) { mMargins.top = RoundToWhole(top); }
    double PDFGetTopMargin() const { return mMargins.top; }
    void PDFSetBottomMargin(double bottom) { mMargins.bottom = RoundToWhole(bottom); }
    double PDFGetBottomMargin() const { return mMargins.bottom; }
    void PDFSetCellMargin(double cell) { mCellMargin = RoundToWhole(cell); }
    double PDFGetCellMargin() const { return mCellMargin; }
    /// -1 stands for the same as the opposite margin.
    void PDFSetMargins(int left, int top, int right = -1, int bottom = -1);

    int PDFGetX() const { return RoundToWhole(mPosition.x()); }
    int PDFGetY() const { return RoundToWhole(mPosition.y()); }

    /// Whether the folder exists and can be listed.
    static bool DirExists(const QString& folder);

    // The document and its pages (nbtPDFDocument.cpp)

    void PDFBeginDoc();
    void PDFEndPage();
    void PDFNewPage();
    /// Completes the file and starts the reader on it.
    void PDFEndDoc();
    /// A bookmark on the open page. A y of -1 stands for the current position.
    void PDFSetBookmark(const QString& text, int level = 0, double y = -1);

    // Lines, shapes and colours (nbtPDFShapes.cpp)

    /// The dashes keep the lengths that the present unit gives them.
    void PDFSetLineStyle(LineStyle pLineStyle);
    void PDFSetLineWidth(double pLineWidth) { mLineWidth = pLineWidth; }
    void PDFSetDrawMode(DrawMode pDrawMode);
    void PDFSetTextColor(const Color& color);
    void PDFSetLineColor(const Color& color);
    void PDFSetDrawColor(const Color& color);
    // These return the colour's operator, such as "1.000 0.000 0.000 rg".
    QString PDFGetTextColor() const { return QString::fromLatin1(mTextColor); }
    QString PDFGetLineColor() const { return QString::fromLatin1(mLineColor); }
    QString PDFGetDrawColor() const { return QString::fromLatin1(mDrawColor); }

    // These two also make the line colour the fill colour.
    void PDFDrawLineHor(double x, double y, double w);
    void PDFDrawLineVer(double x, double y, double h);
    void PDFDrawLine(double x1, double y1, double x2, double y2);
    /// A closed polygon through x1, y1, x2, y2 and so on.
    void PDFDrawPolygon(const std::vector<double>& coordinates);
    /// Leaves the text colour white.
    void PDFDrawRectangle(double x, double y, double w, double h, const QString& URLLink = {});
    /// Fills the box at (x, y) that is w wide and h high (0: a circle). Leaves the text colour white.
    void PDFDrawEllipse(double x, double y, double w, double h = 0, const QString& URLLink = {});

    // Fonts and text (nbtPDFText.cpp)

    /// Makes each metric file of the folder a font of the document.
    void PDFLoadAfm(const QString& sPathAFM) { mFonts.Load(sPathAFM); }
    /// A face without a metric file gives way to its family's plain face, or else to Helvetica.
    /// Underlining holds for the next text only.
    void PDFSetFont(Font font, int size, int style = Style::Plain);
    /// In points. An empty name stands for the current font.
    double PDFGetStringWidth(const QString& text, const QString& fontName = {}, int fontSize = 0);
    double PDFTextHeight() const { return mFontSize * ScaleFactor(); }
    /// Turns the next text counter-clockwise.
    void PDFSetRotation(double degrees) { mRotation = degrees; }
    /// (x, y) is the start of the baseline, and 0 stands for the current position.
    /// Upright text is moved right by the left margin.
    void PDFTextOut(const QString& text, double x = 0, double y = 0);

    // Cells (nbtPDFCells.cpp)

    void PDFSetAlignement(Alignment alignment);
    QString PDFGetAlignement() const;
    /// A cell leaves the border of its last line behind, so set it for each cell.
    void PDFSetBorder(int border);
    void PDFSetFill(bool bFill) { mFill = bFill; }
    /// Writes the text in as many lines as it needs, each w wide and h high.
    void PDFCell(const QString& text, double x, double y, double w, double h, const QString& URLLink = {});

    // Links (nbtPDFLinks.cpp)

    /// Underlined text that leads to the address, or else to the text itself.
    void PDFLink(double x, double y, const QString& text, const QString& address = {});

    // Pictures (nbtPDFImages.cpp)

    // In pixels; 0 for a refused file.
    double PDFImageWidth(const QString& pFileName) const;
    double PDFImageHeight(const QString& pFileName) const;
    /// Places a JPEG file. A size of 0 follows from the picture's proportions; with both 0 a pixel is
    /// a point. A link leaves the text colour blue.
    void PDFImage(const QString& pFileName, double x, double y, double w = 0, double h = 0,
                  const QString& URLLink = {});

private:
    struct Sides {
        bool left = false, top = false, right = false, bottom = false;
    };
    struct Margins {
        int left, top, right, bottom;
    };

    double ScaleFactor() const;
    /// From user units below the top left corner to points above the bottom left one.
    QPointF ToPoints(QPointF position) const;
    void Tell(Message::Kind kind, const QString& topic, const QString& text) const;
    void Refuse(const QString& topic, const QString& complaint, const QString& value,
                const QString& remedy) const;
    template <typename Code>
    void RefuseCode(const char* topic, const char* complaint, Code code, const char* remedy) const
    {
        Refuse(topic, complaint, QString::number(int(code)), remedy);
    }

    Document& CurrentDocument();
    Lines& Content() { return CurrentDocument().Content(); }
    void DrawWatermark();
    void StartReader() const;

    RgbParts PartsOrBlack(const Color& color, const char* topic, const char* complaint,
                          const char* remedy) const;
    void DrawSegment(const char* kind, QPointF from, QPointF to);
    void AppendShapeColors();
    void PaintPath();
    void AppendBox(const QRectF& box, const char* paint);

    /// Gives up the document and throws when there is no font to write in.
    int FontNumber();
    const FontMetrics& CurrentMetrics();
    double WidthOf(QByteArrayView text);
    /// Text that comes before any PDFSetFont is 10 points high.
    void RequireFontSize();
    void AppendTextPosition(QPointF position);
    void UnderlineText(QByteArrayView text, QPointF position);
    /// The start and the shortening are in points.
    void UnderlineBar(QByteArrayView text, QPointF start, double shortening);

    void WriteCellLine(const QByteArray& text, const QRectF& box, const QString& URLLink);
    /// Returns the text's distance in points from the box's left side.
    int AlignCellText(QByteArrayView text, double boxWidth);
    void PaintCellBox(const QRectF& box);

    QSizeF LabelSize(QByteArrayView label);
    void WriteLink(QPointF position, const QString& text, QSizeF size, const QString& address);
    void AddLinkRecord(QPointF position, QSizeF size, const QString& address);
    /// A link as large as the label would be. An empty address adds none.
    void AddShapeLink(const QString& address, QPointF position, QByteArrayView label);

    std::optional<ImageRecord> ReadImage(const QString& fileName) const;

    Host mHost;
    FontLibrary mFonts;
    std::unique_ptr<Document> mDocument; ///< from PDFBeginDoc to PDFEndDoc

    QString mFileName;
    DocumentInfo mInfo;
    ViewerSettings mViewer;
    std::optional<QString> mWatermark;
    std::vector<Bookmark> mBookmarks;
    bool mView = false;

    std::vector<PageSize> mPageSizes; ///< the last is the one that drawing and the settings work on
    int mCurrentPage = 0;
    int mPageCount = -1;
    Unit mUnit = Unit::Centimetre;
    Margins mMargins{};
    QPointF mPosition;

    QByteArray mTextColor, mLineColor, mDrawColor, mDashPattern; ///< as operators
    double mLineWidth = 0;
    DrawMode mDrawMode = DrawMode::Outline;

    std::optional<Face> mFace;
    int mFontSize = 0;
    bool mUnderline = false;
    double mRotation = 0;

    Alignment mAlignment = Alignment::Left;
    Sides mBorder;
    bool mFill = false;
    int mCellMargin = 0;
    double mWordSpacing = 0;
};

} // namespace duzo::pdf
