#include "platform/widgets/LineUp.h"

#include <QGridLayout>

namespace duzo {
namespace {

int LabelWidth(const QGridLayout& fields)
{
    int width = 0;
    for (int row = 0; row < fields.rowCount(); ++row) {
        if (const QLayoutItem* label = fields.itemAtPosition(row, 0); label && label->widget())
            width = std::max(width, label->widget()->sizeHint().width());
    }
    return width;
}

} // namespace

void LineUpFields(std::initializer_list<QWidget*> frames)
{
    int width = 0;
    for (const QWidget* frame : frames)
        width = std::max(width, LabelWidth(*frame->findChild<QGridLayout*>()));
    for (const QWidget* frame : frames)
        frame->findChild<QGridLayout*>()->setColumnMinimumWidth(0, width);
}

} // namespace duzo
