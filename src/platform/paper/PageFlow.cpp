#include "platform/paper/PageFlow.h"

#include <algorithm>

namespace duzo {

PageFlow::PageFlow(QSize sheet, QMargins margins)
    : mSheet(sheet), mMargins(margins), mPosition(margins.top()), mPages(1)
{}

void PageFlow::SetMargins(QMargins margins)
{
    const bool atTop = mPosition == mMargins.top();
    mMargins = margins;
    MoveTo(atTop ? margins.top() : mPosition);
}

void PageFlow::MoveTo(Twips position)
{
    mPosition = std::max(position, mMargins.top());
}

Twips PageFlow::Room() const
{
    return mSheet.height() - mMargins.bottom() - mPosition;
}

void PageFlow::NewPage()
{
    mPages.emplace_back();
    mPosition = mMargins.top();
}

bool PageFlow::MakeRoom(Twips height)
{
    if (height <= Room() || mPosition == mMargins.top())
        return false;
    NewPage();
    return true;
}

void PageFlow::PutText(QPoint corner, const QString& text, const Typeface& typeface, const QColor& colour)
{
    if (!text.isEmpty())
        CurrentPage().texts.push_back(
            {corner + QPoint(0, typeface.Ascent()), text, typeface.Font(), colour.rgb()});
}

void PageFlow::PutRule(Twips width, RuleStyle style, QRgb colour)
{
    CurrentPage().lines.push_back({QLine(Left(), mPosition, Left() + width, mPosition), style, colour});
}

} // namespace duzo
