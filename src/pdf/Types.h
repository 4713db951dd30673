#pragma once

#include <QString>

#include <optional>

namespace duzo::pdf {

enum class Unit { Point, Millimetre, Centimetre };
enum class Orientation { Landscape, Portrait };
enum class PageFormat { A4, A3, A5, Letter, Legal };
enum class Layout { SinglePage, OneColumn, TwoColumns, ReadersChoice };
enum class Font { Arial, Courier, Times, Symbol, ZapfDingbats };
enum class LineStyle { Solid, Dash, DashDot, DashDotDot };
enum class DrawMode { Outline, Filled, FilledAndOutlined };
enum class Alignment { Centre, Left, Right, Justified };

/// Any other number is a percentage.
namespace Zoom {
inline constexpr int FitPage = 0, FitWidth = 1, RealSize = 2;
}

/// Styles combine as decimal digits: 12 is bold italic.
namespace Style {
inline constexpr int Plain = 0, Italic = 1, Bold = 2, Underline = 3;
}

/// Sides combine as decimal digits: 45 is left and right.
namespace Border {
inline constexpr int None = 0, Frame = 1, Top = 2, Bottom = 3, Left = 4, Right = 5;
}

/// Preferences combine as decimal digits: 12 hides both bars.
namespace Viewer {
inline constexpr int HideToolbar = 1, HideMenubar = 2, HideWindowUI = 3, FitWindow = 4, CenterWindow = 5,
                     DisplayDocTitle = 6;
}

/// In points.
struct PageSize {
    double width;
    double height;
};

/// What a reader shows as the document's properties.
struct DocumentInfo {
    QString producer, author, creator, keywords, subject, title;
};

/// How a reader first presents the document.
struct ViewerSettings {
    std::optional<int> zoom;
    std::optional<Layout> layout;
    std::optional<int> preferences;
    bool useThumbs = false;
    bool useOutlines = false;
};

} // namespace duzo::pdf
