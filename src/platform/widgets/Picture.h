#pragma once

#include <QLabel>
#include <QStyle>

namespace duzo {

/// One of the pictures of message boxes, for a window that warns or asks.
class Picture : public QLabel {
public:
    Picture(QWidget* parent, const QString& name, QStyle::StandardPixmap picture) : QLabel(parent)
    {
        constexpr int kSize = 36;
        setObjectName(name);
        setPixmap(style()->standardIcon(picture).pixmap(kSize));
        setFixedSize(kSize, kSize);
    }
};

} // namespace duzo
