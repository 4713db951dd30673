#include "platform/widgets/Layout.h"

#include "platform/widgets/Controls.h"
#include "platform/widgets/Look.h"

#include <QAbstractScrollArea>
#include <QBoxLayout>
#include <QGridLayout>

namespace duzo {
namespace {

/// The label of a tall control stands level with its first line.
void LiftLabel(QWidget* widget, QLayout* layout)
{
    auto* label = qobject_cast<QLabel*>(widget);
    if (label && qobject_cast<QAbstractScrollArea*>(label->buddy())) {
        label->setContentsMargins(label->contentsMargins() + QMargins(0, 5, 0, 0));
        layout->setAlignment(label, Qt::AlignTop);
    }
}

/// It stands a little apart from the field on its left, so that a label is seen to belong to its own.
bool BeginsAField(const QWidget* widget, const QWidget* next)
{
    if (qobject_cast<const QLabel*>(widget))
        return next && !qobject_cast<const QPushButton*>(next);
    return qobject_cast<const QCheckBox*>(widget) || qobject_cast<const QRadioButton*>(widget);
}

} // namespace

Item::Item(const QString& label) : mWidget(new Label(nullptr, {}, label)) {}

void Item::FillInto(QWidget* holder, QMargins margins) const
{
    QLayout* layout = mLayout ? mLayout : Box(Qt::Vertical, {*this});
    layout->setContentsMargins(margins);
    holder->setLayout(layout);
}

QWidget* Item::FirstWidget() const
{
    const QLayoutItem* first = mLayout ? mLayout->itemAt(0) : nullptr;
    return first ? first->widget() : mWidget;
}

void Item::PairLabels(std::initializer_list<Item> items)
{
    QLabel* label = nullptr;
    for (const Item& item : items) {
        // A label with a name shows data, in which "&" is no access key.
        const bool isCaption = label && (label->objectName().isEmpty() || label->text().contains(u'&'));
        if (QWidget* control = item.FirstWidget();
            isCaption && control && control->focusPolicy() != Qt::NoFocus)
            label->setBuddy(control);
        label = qobject_cast<QLabel*>(item.mWidget);
    }
}

QLayout* Item::Box(Qt::Orientation direction, std::initializer_list<Item> items)
{
    const bool across = direction == Qt::Horizontal;
    auto* box = new QBoxLayout(across ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    box->setContentsMargins({});
    box->setSpacing(Look::kSpacing);
    box->setAlignment(across ? Qt::AlignLeft : Qt::AlignTop);
    PairLabels(items);
    for (const Item& item : items) {
        QLayoutItem* last = box->itemAt(box->count() - 1);
        const QWidget* next = &item + 1 == items.end() ? nullptr : (&item + 1)->FirstWidget();
        if (across && last && !last->spacerItem() && BeginsAField(item.mWidget, next))
            box->addSpacing(Look::kSpacing);
        if (item.mWidget)
            box->addWidget(item.mWidget, item.mShare);
        else if (item.mLayout)
            box->addLayout(item.mLayout, item.mShare);
        else if (item.mShare > 0)
            box->addStretch(item.mShare);
        else
            box->addSpacing(Look::kSpacing);
    }
    return box;
}

QLayout* Item::Table(std::initializer_list<std::initializer_list<Item>> rows)
{
    auto* table = new QGridLayout;
    table->setContentsMargins({});
    table->setHorizontalSpacing(Look::kSpacing);
    table->setVerticalSpacing(Look::kFieldSpacing);
    table->setAlignment(Qt::AlignTop | Qt::AlignLeft);

    const auto& widest = *std::ranges::max_element(rows, {}, [](const auto& items) { return items.size(); });
    int row = 0;
    for (const auto& items : rows) {
        PairLabels(items);
        int column = 0;
        for (const Item& item : items) {
            const int span = &item == items.end() - 1 ? static_cast<int>(widest.size()) - column : 1;
            if (item.mWidget)
                table->addWidget(item.mWidget, row, column, 1, span);
            else if (item.mLayout)
                table->addLayout(item.mLayout, row, column, 1, span);
            if (item.mShare > 0)
                table->setColumnStretch(column, item.mShare);
            const bool followsAnother = column > 0 && table->itemAtPosition(row, column - 1);
            if (followsAnother && qobject_cast<QLabel*>(item.mWidget))
                item.mWidget->setContentsMargins(Look::kSpacing, 0, 0, 0);
            LiftLabel(item.mWidget, table);
            ++column;
        }
        ++row;
    }
    return table;
}

Group::Group(const QString& caption, const Item& contents)
    : Item((new Frame(nullptr, {}, caption))->With(contents))
{}

Item Grow(Item item, int share)
{
    item.mShare = share;
    return item;
}

void KeepRoomWhenHidden(QWidget* control)
{
    QSizePolicy policy = control->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    control->setSizePolicy(policy);
}

Item Hint(const QString& text)
{
    return new Label(nullptr, {}, text, LabelStyle::Hint);
}

} // namespace duzo
