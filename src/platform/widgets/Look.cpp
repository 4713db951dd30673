#include "platform/widgets/Look.h"

#include "platform/values/Formats.h"
#include "platform/widgets/FlatStyle.h"
#include "platform/widgets/Lettering.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

namespace duzo {
namespace {

QPalette Colours()
{
    QPalette palette(Qt::white, Look::kWindow);
    const QColor dimmed(0x97, 0xa0, 0xa8);
    for (const auto role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText}) {
        palette.setColor(role, Look::kInk);
        palette.setColor(QPalette::Disabled, role, dimmed);
    }
    for (const auto role : {QPalette::Base, QPalette::Button}) {
        palette.setColor(role, Qt::white);
        palette.setColor(QPalette::Disabled, role, Look::kWindow);
    }
    palette.setColor(QPalette::AlternateBase, Look::kWindow);
    palette.setColor(QPalette::ToolTipBase, RowColour::kLightYellow);
    palette.setColor(QPalette::Mid, Look::kEdge);
    palette.setColor(QPalette::PlaceholderText, dimmed);
    palette.setColor(QPalette::Highlight, Look::kAccent);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    return palette;
}

} // namespace

QFont DocumentsLettering()
{
    constexpr qreal kSmallestSize = 10;
    QFont font("Liberation Sans");
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(std::max(kSmallestSize, QApplication::font().pointSizeF()));
    return font;
}

void ApplyLook()
{
    QLocale::setDefault(UserLocale());
    if (dynamic_cast<FlatStyle*>(QApplication::style()))
        return;
    QApplication::setStyle(new FlatStyle);
    QApplication::setPalette(Colours());
    QApplication::setFont(Lettering());
    QToolTip::setPalette(Colours());
    QToolTip::setFont(Lettering());
    QApplication::setWindowIcon(ProgramIcon());
}

QIcon ProgramIcon()
{
    constexpr int kSide = 128;
    QPixmap picture(kSide, kSide);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Look::kAccent);
    painter.drawRoundedRect(QRectF(4, 4, 120, 120), 26, 26);

    QPainterPath letter({40, 32});
    letter.lineTo(62, 32);
    letter.arcTo(QRectF(30, 32, 64, 64), 90, -180);
    letter.lineTo(40, 96);
    letter.closeSubpath();
    painter.strokePath(letter, QPen(Qt::white, 14, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.end();
    return QIcon(picture);
}

} // namespace duzo
