#pragma once

#include "platform/paper/Table.h"

#include <QImage>
#include <QLine>

#include <vector>

class QPainter;

namespace duzo {

/// What stands on one sheet. Every position is in twips from the sheet's top-left corner.
struct Page {
    struct Shading {
        QRect area;
        QColor colour;
    };
    struct Picture {
        QRect area;
        QImage image;
    };
    struct Line {
        QLine line;
        RuleStyle style;
        QRgb colour;
    };
    /// One line of text; `start` is the left end of its baseline.
    struct Text {
        QPoint start;
        QString text;
        QFont font;
        QRgb colour;
    };

    std::vector<Shading> shadings;
    std::vector<Picture> pictures;
    std::vector<Line> lines;
    std::vector<Text> texts;
};

/// The thickness of every line.
constexpr Twips kRuleWidth = 10;

/// Paints on a painter whose unit is the twip and whose origin is the corner of the sheet.
void PaintPage(QPainter& painter, const Page& page);

} // namespace duzo
