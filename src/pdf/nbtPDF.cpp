#include "pdf/nbtPDF.h"

#include "platform/system/Folders.h"

#include <QFileInfo>

namespace duzo::pdf {
namespace {

constexpr PageSize kA4{595.28, 841.89};

} // namespace

nbtPDF::nbtPDF(Host host) : mHost(std::move(host))
{
    PDFInit();
}

void nbtPDF::PDFInit()
{
    mDocument.reset();
    mBookmarks.clear();
    mInfo = {.title = mInfo.title};
    mPageSizes = {kA4};
    mPageCount = -1;
    mUnit = Unit::Centimetre;
    PDFSetMargins(1, 1);
    mCellMargin = 3;
    mPosition = QPointF(mMargins.left, mMargins.top);
    mTextColor = mDrawColor = "0 g";
    mLineColor = "0 G";
    mLineWidth = 0.567;
    mUnderline = false;

    if (mFonts.Folder().isEmpty())
        mFonts.SetFolder(InstallFolder());
    PDFLoadAfm(mFonts.Folder());
}

void nbtPDF::PDFSetLayoutMode(Layout pLayoutMode)
{
    if (pLayoutMode < Layout::SinglePage || pLayoutMode > Layout::ReadersChoice) {
        RefuseCode("Layout Mode - ", "Layout incorrect : ", pLayoutMode,
                   "Layout will be set to simple single page.");
        pLayoutMode = Layout::SinglePage;
    }
    mViewer.layout = pLayoutMode;
}

void nbtPDF::PDFSetUnit(Unit unit)
{
    if (unit < Unit::Point || unit > Unit::Centimetre) {
        RefuseCode("Error in measurement unit - ", "Incorrect Unit of Measure : ", unit, "Using centimeter ");
        unit = Unit::Centimetre;
    }
    mUnit = unit;
}

QString nbtPDF::PDFGetUnit() const
{
    constexpr const char* symbols[] = {"pt", "mm", "cm"};
    return symbols[int(mUnit)];
}

double nbtPDF::ScaleFactor() const
{
    constexpr double pointsPerUnit[] = {1, 72 / 25.4, 72 / 2.54};
    return pointsPerUnit[int(mUnit)];
}

QPointF nbtPDF::ToPoints(QPointF position) const
{
    return {position.x() * ScaleFactor(), PDFGetPageHeight() - position.y() * ScaleFactor()};
}

void nbtPDF::PDFOrientation(Orientation orientation)
{
    if (orientation != Orientation::Landscape && orientation != Orientation::Portrait)
        RefuseCode("Error in orientation - ", "Orientation set incorrectly: ", orientation,
                   "Orientation set to portrait.");
    const double width = RoundToWhole(PDFGetPageWidth());
    const double height = RoundToWhole(PDFGetPageHeight());
    PDFFormatPage(orientation == Orientation::Landscape ? PageSize{height, width} : PageSize{width, height});
}

void nbtPDF::PDFFormatPage(PageFormat format)
{
    constexpr PageSize sizes[] = {kA4, {841.89, 1190.55}, {420.94, 595.28}, {612, 792}, {612, 1008}};
    if (format < PageFormat::A4 || format > PageFormat::Legal) {
        RefuseCode("Format Page - ", "Format page set incorrectly : ", format, "Format page set to A4.");
        format = PageFormat::A4;
    }
    PDFFormatPage(sizes[int(format)]);
}

void nbtPDF::PDFFormatPage(const QString& format)
{
    Refuse("Format Page - ", "Format page set incorrectly : ", format, "Format page set to A4");
    PDFFormatPage(kA4);
}

void nbtPDF::PDFSetMargins(int left, int top, int right, int bottom)
{
    mMargins = {RoundToWhole(left), RoundToWhole(top), RoundToWhole(right == -1 ? left : right),
                RoundToWhole(bottom == -1 ? top : bottom)};
}

bool nbtPDF::DirExists(const QString& folder)
{
    const QFileInfo entry(folder);
    return entry.isDir() && entry.isReadable();
}

void nbtPDF::Tell(Message::Kind kind, const QString& topic, const QString& text) const
{
    if (mHost.showMessage)
        mHost.showMessage({kind, topic + "nbtPDF 1.0", text});
}

void nbtPDF::Refuse(const QString& topic, const QString& complaint, const QString& value,
                    const QString& remedy) const
{
    Tell(Message::Kind::Refusal, topic, complaint + value + ".\r\n" + remedy);
}

} // namespace duzo::pdf
