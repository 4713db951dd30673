#include "platform/widgets/Focus.h"

#include "platform/widgets/Controls.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/Grid.h"

#include <QComboBox>
#include <QScopedValueRollback>

namespace duzo {
namespace {

constexpr auto kEventsName = "focus events";

FocusEvents* ExistingEvents(const QWidget* control)
{
    return static_cast<FocusEvents*>(control->findChild<QObject*>(kEventsName, Qt::FindDirectChildrenOnly));
}

void CollectStops(QWidget* widget, std::vector<QWidget*>& stops);

void CollectStops(QLayout* layout, std::vector<QWidget*>& stops)
{
    for (int index = 0; index < layout->count(); ++index) {
        QLayoutItem* item = layout->itemAt(index);
        if (item->widget())
            CollectStops(item->widget(), stops);
        else if (item->layout())
            CollectStops(item->layout(), stops);
    }
}

void CollectStops(QWidget* widget, std::vector<QWidget*>& stops)
{
    if (const auto* tabs = qobject_cast<QTabWidget*>(widget); tabs && tabs->currentWidget()) {
        CollectStops(tabs->tabBar(), stops);
        CollectStops(tabs->currentWidget(), stops);
    } else if (widget->layout() && widget->focusPolicy() == Qt::NoFocus) {
        CollectStops(widget->layout(), stops);
    } else if (std::ranges::find(stops, widget) == stops.end()) {
        stops.push_back(widget);
    }
}

void TurnToPageOf(QWidget* control, const QWidget* form)
{
    for (QWidget* holder = control; holder != form; holder = holder->parentWidget()) {
        auto* tabs = dynamic_cast<Tabs*>(holder);
        for (int page = 0; tabs && page < tabs->count(); ++page) {
            if (tabs->widget(page)->isAncestorOf(control))
                tabs->Select(page);
        }
    }
}

} // namespace

FocusEvents::FocusEvents(QWidget* control)
    : QObject(control), GotFocus(control, "GotFocus"), Validate(control, "Validate"),
      LostFocus(control, "LostFocus")
{
    setObjectName(kEventsName);
}

FocusEvents& FocusEventsOf(QWidget* control)
{
    FocusEvents* events = ExistingEvents(control);
    return events ? *events : *new FocusEvents(control);
}

bool RequestFocus(QWidget* control, Qt::FocusReason reason)
{
    Form* form = Form::Holding(control);
    if (!form || form->Focus().Current() == control)
        return true;
    const auto* button = dynamic_cast<Button*>(control);
    if ((!button || button->CausesValidation) && !form->Focus().CheckCurrent())
        return false;
    return Guarded(control, control->objectName() + "_GotFocus",
                   [&] { form->Focus().MoveTo(control, reason); });
}

void SetFocus(QWidget* control)
{
    Form* form = Form::Holding(control);
    if (!form)
        return control->setFocus();
    if (!control->isEnabled())
        return;
    TurnToPageOf(control, form);
    form->Focus().MoveTo(control, Qt::OtherFocusReason);
}

QWidget* ControlOf(QWidget* widget)
{
    QWidget* control = widget;
    for (; widget && !dynamic_cast<Form*>(widget); widget = widget->parentWidget()) {
        if (qobject_cast<QComboBox*>(widget) || qobject_cast<QAbstractItemView*>(widget) ||
            dynamic_cast<Input*>(widget))
            control = widget;
    }
    return control;
}

bool FocusKeeper::CheckCurrent()
{
    QWidget* field = mCurrent;
    if (!field || mChecking || !field->isEnabled() || !field->isVisibleTo(mForm))
        return true;
    const QScopedValueRollback checking(mChecking, true);
    bool accepted = false;
    Guarded(field, field->objectName() + "_Validate", [&] {
        auto* grid = dynamic_cast<Grid*>(field);
        auto* input = dynamic_cast<Input*>(field);
        const FocusEvents* events = ExistingEvents(field);
        accepted = (!grid || grid->CommitEdit()) && (!input || input->FinishEditing()) &&
                   (!events || events->Validate.Raise());
    });
    return accepted;
}

void FocusKeeper::MoveTo(QWidget* control, Qt::FocusReason reason)
{
    QWidget* former = std::exchange(mCurrent, control);
    // A window in the background, or a grid with its editor open, must not have Qt's focus moved.
    if (control && mForm->isVisible() && ControlOf(mForm->window()->focusWidget()) != control)
        control->setFocus(reason);
    if (former == control)
        return;
    if (const FocusEvents* events = former ? ExistingEvents(former) : nullptr)
        events->LostFocus.Raise();
    if (!control || mCurrent != control)
        return;
    if (reason != Qt::MouseFocusReason)
        SelectAllText(control);
    if (const FocusEvents* events = ExistingEvents(control))
        events->GotFocus.Raise();
}

QWidget* FocusKeeper::NextStop(bool forwards) const
{
    std::vector<QWidget*> stops = mFirstStops;
    if (mForm->layout())
        CollectStops(mForm->layout(), stops);
    if (!forwards)
        std::ranges::reverse(stops);
    if (const auto current = std::ranges::find(stops, mCurrent.data()); current != stops.end())
        std::rotate(stops.begin(), current + 1, stops.end());

    const auto next = std::ranges::find_if(stops, [this](const QWidget* stop) {
        return (stop->focusPolicy() & Qt::TabFocus) && stop->isEnabled() && stop->isVisibleTo(mForm);
    });
    return next == stops.end() ? nullptr : *next;
}

} // namespace duzo
