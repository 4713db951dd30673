#include "platform/widgets/Refit.h"

#include <QLayout>

namespace duzo {

void ShowAndRefit(QWidget* part, bool shown, Qt::Orientation direction)
{
    if (part->isHidden() != shown)
        return;
    QWidget* dialog = part->window();
    const QPoint middle = dialog->geometry().center();
    part->setVisible(shown);
    for (QWidget* holder = part->parentWidget(); holder; holder = holder->parentWidget()) {
        if (holder->layout())
            holder->layout()->activate();
    }

    if (direction == Qt::Vertical)
        return dialog->resize(dialog->width(), dialog->sizeHint().height());
    QRect place(0, 0, dialog->sizeHint().width(), dialog->height());
    place.moveCenter(middle);
    dialog->setGeometry(place);
}

} // namespace duzo
