#include "controls/grid/Editors.h"

#include "platform/values/Formats.h"

#include <QStyleOption>
#include <QStylePainter>

namespace duzo::controls {

void ShowText(QWidget* textBox, const QString& text)
{
    auto* box = static_cast<QLineEdit*>(textBox);
    box->setText(text);
    box->setCursorPosition(0);
}

void CheckEditor::paintEvent(QPaintEvent*)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const QSize box = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this).size();
    option.rect = QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, box, rect());
    QStylePainter(this).drawPrimitive(QStyle::PE_IndicatorCheckBox, option);
}

void CheckEditor::nextCheckState()
{
    setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

void DateEditor::Settle()
{
    if (ParseDate(text()).isValid() || text().trimmed().isEmpty())
        FinishEditing();
    else
        SetDate(Date());
}

void PictureBox::paintEvent(QPaintEvent*)
{
    const QPixmap picture = pixmap();
    if (picture.isNull())
        return;
    const QSize fitted = picture.size().scaled(size().boundedTo(picture.size()), Qt::KeepAspectRatio);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, fitted, rect()), picture);
}

} // namespace duzo::controls
