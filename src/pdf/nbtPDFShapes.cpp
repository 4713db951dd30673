#include "pdf/nbtPDF.h"

#include "platform/values/Failure.h"

#include <algorithm>
#include <cmath>

namespace duzo::pdf {
namespace {

constexpr RgbParts kWhite{255, 255, 255};

/// The dash operator for lengths in user units.
QByteArray DashPattern(std::initializer_list<int> lengths, double scaleFactor)
{
    Lines pattern;
    pattern.Append("[");
    for (const int length : lengths)
        pattern.Append(int(length * scaleFactor), " ");
    pattern.Append("] 0 d");
    return pattern.Bytes();
}

const char* PaintOperator(DrawMode mode, const char* fill)
{
    if (mode == DrawMode::Outline)
        return "s";
    return mode == DrawMode::Filled ? fill : "B";
}

} // namespace

void nbtPDF::PDFSetLineStyle(LineStyle pLineStyle)
{
    switch (pLineStyle) {
    case LineStyle::Dash:
        mDashPattern = DashPattern({16, 8}, ScaleFactor());
        return;
    case LineStyle::DashDot:
        mDashPattern = DashPattern({8, 7, 2, 7}, ScaleFactor());
        return;
    case LineStyle::DashDotDot:
        mDashPattern = DashPattern({8, 4, 2, 4, 2, 4}, ScaleFactor());
        return;
    case LineStyle::Solid:
        break;
    default:
        RefuseCode("Line Style - ", "Line style set incorrectly : ", pLineStyle, "Line style set to solid.");
    }
    mDashPattern = "[] 0 d";
}

void nbtPDF::PDFSetDrawMode(DrawMode pDrawMode)
{
    if (pDrawMode < DrawMode::Outline || pDrawMode > DrawMode::FilledAndOutlined) {
        RefuseCode("Object Rectangle - ", "Draw Mode set incorrectly : ", pDrawMode,
                   "Draw mode set to normal");
        pDrawMode = DrawMode::Outline;
    }
    mDrawMode = pDrawMode;
}

void nbtPDF::PDFSetTextColor(const Color& color)
{
    mTextColor =
        FillOperator(PartsOrBlack(color, "Text Color ", "Invalid HTMl color set", "Set color to  black."));
}

void nbtPDF::PDFSetLineColor(const Color& color)
{
    mLineColor = StrokeOperator(
        PartsOrBlack(color, "Line Color - ", "Invalid line color set ", "Setting line color to black."));
}

void nbtPDF::PDFSetDrawColor(const Color& color)
{
    mDrawColor =
        FillOperator(PartsOrBlack(color, "Draw Color - ", "Invalid Draw Color set ", "Using black."));
}

RgbParts nbtPDF::PartsOrBlack(const Color& color, const char* topic, const char* complaint,
                              const char* remedy) const
{
    if (const auto parts = PartsOf(color))
        return *parts;
    Refuse(topic, complaint, std::get<QString>(color), remedy);
    return {};
}

void nbtPDF::PDFDrawLineHor(double x, double y, double w)
{
    mDrawColor = mLineColor.toLower(); // a fill operator is its stroke operator in lower case
    DrawSegment("LNH", {x, y}, {x + w, y});
    mPosition = {x + w, y};
}

void nbtPDF::PDFDrawLineVer(double x, double y, double h)
{
    mDrawColor = mLineColor.toLower();
    DrawSegment("LNV", {x, y}, {x, y + h});
    mPosition = {x, y + h};
}

void nbtPDF::PDFDrawLine(double x1, double y1, double x2, double y2)
{
    DrawSegment("LN", {x1, y1}, {x2, y2});
    mPosition = {std::max(x1, x2), std::max(y1, y2)};
}

void nbtPDF::DrawSegment(const char* kind, QPointF from, QPointF to)
{
    Lines& page = Content();
    page.AppendLine("%DEBUT_", kind, "/%");
    page.AppendLine(mDashPattern);
    page.AppendLine(ToPoints(from), " m");
    page.AppendLine(ToPoints(to), " l");
    page.AppendLine(mLineColor);
    page.AppendLine(mLineWidth * ScaleFactor(), " w S");
    page.AppendLine("%FIN_", kind, "/%");
}

void nbtPDF::PDFDrawPolygon(const std::vector<double>& coordinates)
{
    if (coordinates.empty() || coordinates.size() % 2 != 0)
        throw Failure("A polygon needs two coordinates for each of its corners.");
    const auto corner = [&](std::size_t first) {
        return ToPoints({coordinates[first], coordinates[first + 1]});
    };

    Lines& page = Content();
    AppendShapeColors();
    page.AppendLine("%DEBUT_POLY/%");
    page.AppendLine(mDashPattern);
    page.AppendLine(corner(0), " m");
    for (std::size_t i = 2; i < coordinates.size(); i += 2)
        page.AppendLine(corner(i), " l");
    page.AppendLine(corner(0), " l");
    PaintPath();
    page.AppendLine("%FIN_POLY/%");
}

void nbtPDF::PDFDrawRectangle(double x, double y, double w, double h, const QString& URLLink)
{
    Lines& page = Content();
    page.AppendLine("%DEBUT_RECT/%");
    AppendShapeColors();
    page.AppendLine(mDashPattern);
    AppendBox({x, y, w, h}, PaintOperator(mDrawMode, "f"));
    page.AppendLine();
    page.AppendLine(mLineWidth * ScaleFactor(), " w S");

    PDFSetTextColor(kWhite);
    if (!URLLink.isEmpty()) {
        RequireFontSize();
        WriteLink({std::floor(x + 5), std::floor(y + h / 2)}, {}, QSizeF(RoundToWhole(w), mFontSize),
                  URLLink);
    }
    page.AppendLine("%FIN_RECT/%");
    mPosition = {x, y + h};
}

void nbtPDF::PDFDrawEllipse(double x, double y, double w, double h, const QString& URLLink)
{
    if (h == 0)
        h = w;
    // Each quarter is a Bézier curve whose control points lie this far along the tangents.
    constexpr double reach = 0.55;
    const QPointF across(reach * w / 2, 0), down(0, reach * h / 2);
    const QPointF left(x, y + h / 2), top(x + w / 2, y), right(x + w, y + h / 2), bottom(x + w / 2, y + h);

    Lines& page = Content();
    const auto curveTo = [&](QPointF control1, QPointF control2, QPointF end) {
        page.AppendLine(ToPoints(control1), " ", ToPoints(control2), " ", ToPoints(end), " c");
    };
    AppendShapeColors();
    page.AppendLine(mDashPattern);
    page.AppendLine(ToPoints(left), " m");
    curveTo(left - down, top - across, top);
    curveTo(top + across, right - down, right);
    curveTo(right + down, bottom + across, bottom);
    curveTo(bottom - across, left + down, left);
    PaintPath();

    PDFSetTextColor(kWhite);
    AddShapeLink(URLLink, {std::floor(x - w / 2), std::floor((left - down).y())}, "LINK");
    mPosition = left;
}

void nbtPDF::AppendShapeColors()
{
    if (mDrawMode != DrawMode::Outline)
        Content().AppendLine(mDrawColor);
    if (mDrawMode != DrawMode::Filled)
        Content().AppendLine(mLineColor);
}

void nbtPDF::PaintPath()
{
    Content().AppendLine(mLineWidth * ScaleFactor(), " w ", PaintOperator(mDrawMode, "h f"));
}

void nbtPDF::AppendBox(const QRectF& box, const char* paint)
{
    const QPointF extent = QPointF(box.width(), -box.height()) * ScaleFactor();
    Content().Append(ToPoints(box.topLeft()), " ", extent, " re ", paint);
}

} // namespace duzo::pdf
