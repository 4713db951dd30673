#include "platform/paper/Page.h"

#include <QPainter>

namespace duzo {

namespace {

QPen PenFor(const Page::Line& line)
{
    QPen pen(QColor(line.colour), kRuleWidth);
    if (line.style == RuleStyle::Dashed)
        pen.setDashPattern({9, 6});
    return pen;
}

} // namespace

void PaintPage(QPainter& painter, const Page& page)
{
    painter.save();
    // On a screen, smoothing would smear each thin line differently.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHints(QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);

    for (const Page::Shading& shading : page.shadings)
        painter.fillRect(shading.area, shading.colour);
    for (const Page::Picture& picture : page.pictures)
        painter.drawImage(picture.area, picture.image);
    for (const Page::Line& line : page.lines) {
        painter.setPen(PenFor(line));
        painter.drawLine(line.line);
    }
    for (const Page::Text& text : page.texts) {
        painter.setFont(text.font);
        painter.setPen(QColor(text.colour));
        painter.drawText(text.start, text.text);
    }
    painter.restore();
}

} // namespace duzo
