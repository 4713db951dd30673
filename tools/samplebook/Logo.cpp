#include "samplebook/Logo.h"

#include "core/ProgramFiles.h"
#include "platform/system/Files.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace duzo::samplebook {
namespace {

constexpr int kSide = 600;

/// Upright, with its stalk at the origin.
QPainterPath Leaf()
{
    QPainterPath leaf;
    leaf.quadTo(-120, -160, 0, -330);
    leaf.quadTo(120, -160, 0, 0);
    return leaf;
}

/// Three leaves on a lawn, with room beside them. It has no lettering, because fonts need a display.
QImage Emblem()
{
    QImage picture(kSide * 3 / 2, kSide, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);

    QPainterPath disc;
    disc.addEllipse(QRect(0, 0, kSide, kSide).adjusted(20, 20, -20, -20));
    QPainterPath lawn;
    lawn.addEllipse(QPointF(kSide / 2, 760), 520, 330);
    painter.fillPath(disc, QColor(0x256b33));
    painter.fillPath(disc & lawn, QColor(0x7cb342));

    painter.translate(kSide / 2, 420);
    for (const double lean : {-44, 44, 0}) {
        const double size = lean == 0 ? 1 : 0.85;
        painter.fillPath(QTransform().rotate(lean).scale(size, size).map(Leaf()),
                         lean == 0 ? QColor(Qt::white) : QColor(0xc5e1a5));
    }
    return picture;
}

} // namespace

void InstallLogo(const QString& programFolder)
{
    const QString path = LogoPath(gDivisionName, programFolder);
    if (QFile::exists(path))
        return;
    QBuffer jpeg;
    Emblem().save(&jpeg, "JPEG", 92);
    EnsureFolder(QFileInfo(path).path());
    WriteFileSafely(path, jpeg.data());
}

} // namespace duzo::samplebook
