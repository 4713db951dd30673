#include "platform/widgets/FlatIcons.h"

#include "platform/widgets/Look.h"

#include <QPainter>

namespace duzo {
namespace {

constexpr int kSide = 128;
constexpr QColor kAmber{0xd9, 0x82, 0x0b};
constexpr QColor kManila{0xf3, 0xc8, 0x6b};

QIcon Drawn(auto draw)
{
    QPixmap picture(kSide, kSide);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    draw(painter);
    painter.end();

    QIcon icon(picture);
    icon.addPixmap(picture, QIcon::Selected); // or Qt would tint it
    return icon;
}

/// A white sign on a coloured disc.
QIcon Badge(const QColor& colour, const QString& sign)
{
    return Drawn([&](QPainter& painter) {
        const QRect disc(4, 4, kSide - 8, kSide - 8);
        painter.setBrush(colour);
        painter.drawEllipse(disc);

        QFont font = painter.font();
        font.setBold(true);
        font.setPixelSize(kSide * 2 / 3);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(disc, Qt::AlignCenter, sign);
    });
}

QIcon Folder(bool open)
{
    return Drawn([open](QPainter& painter) {
        painter.setBrush(kManila.darker(118));
        painter.drawRoundedRect(8, 16, 52, 40, 10, 10);
        painter.drawRoundedRect(8, 28, 104, 84, 10, 10);
        painter.setBrush(kManila);
        if (open)
            painter.drawPolygon(QPolygon({{28, 52}, {128, 52}, {110, 112}, {10, 112}}));
        else
            painter.drawRoundedRect(8, 44, 104, 68, 10, 10);
    });
}

void DrawOutline(QPainter& painter, const QRect& rect)
{
    painter.setPen(QPen(Look::kFaintInk.lighter(130), 8, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(rect, 10, 10);
}

QIcon File()
{
    return Drawn([](QPainter& painter) {
        DrawOutline(painter, {28, 12, 80, 104});
        for (const int y : {44, 68, 92})
            painter.drawLine(50, y, 86, y);
    });
}

QIcon Drive()
{
    return Drawn([](QPainter& painter) {
        DrawOutline(painter, {12, 36, 104, 56});
        painter.drawLine(34, 68, 62, 68);
        painter.drawEllipse({92, 68}, 3, 3);
    });
}

} // namespace

QIcon FlatIcon(QStyle::StandardPixmap icon)
{
    switch (icon) {
    case QStyle::SP_MessageBoxInformation:
        return Badge(Look::kAccent, "i");
    case QStyle::SP_MessageBoxQuestion:
        return Badge(Look::kAccent, "?");
    case QStyle::SP_MessageBoxWarning:
        return Badge(kAmber, "!");
    case QStyle::SP_MessageBoxCritical:
        return Badge(Look::kWarningInk, "×");
    case QStyle::SP_DirIcon:
    case QStyle::SP_DirClosedIcon:
    case QStyle::SP_DirOpenIcon:
        return Folder(icon == QStyle::SP_DirOpenIcon);
    case QStyle::SP_FileIcon:
        return File();
    case QStyle::SP_DriveHDIcon:
        return Drive();
    default:
        return {};
    }
}

} // namespace duzo
