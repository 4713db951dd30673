#include "platform/widgets/InputFilter.h"

#include "platform/widgets/Form.h"
#include "platform/widgets/Workspace.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTabBar>
#include <QTimer>
#include <QWindow>

namespace duzo {
namespace {

/// What an access key leads to: a control, and of a tab bar one of its tabs.
struct AccessTarget {
    QWidget* control = nullptr;
    int tab = -1;
};

AccessTarget FindAccessTarget(const Form& form, const QKeyEvent& event)
{
    if (event.modifiers() != Qt::AltModifier)
        return {};
    const QKeySequence key(event.keyCombination());
    for (QWidget* widget : form.findChildren<QWidget*>()) {
        if (!widget->isVisible() || !widget->isEnabled())
            continue;
        if (const auto* button = qobject_cast<QAbstractButton*>(widget); button && button->shortcut() == key)
            return {widget};
        const auto* label = qobject_cast<QLabel*>(widget);
        if (label && label->buddy() && label->buddy()->isEnabled() &&
            QKeySequence::mnemonic(label->text()) == key)
            return {label->buddy()};
        const auto* bar = qobject_cast<QTabBar*>(widget);
        for (int tab = 0; bar && tab < bar->count(); ++tab) {
            if (bar->isTabEnabled(tab) && QKeySequence::mnemonic(bar->tabText(tab)) == key)
                return {widget, tab};
        }
    }
    return {};
}

void Activate(const AccessTarget& target)
{
    if (!RequestFocus(target.control, Qt::ShortcutFocusReason))
        return;
    if (auto* button = qobject_cast<QAbstractButton*>(target.control))
        button->click();
    else if (auto* bar = qobject_cast<QTabBar*>(target.control))
        bar->setCurrentIndex(target.tab);
}

QWidget* WidgetUnder(const QWindow* window, const QMouseEvent& event)
{
    for (const QWidget* top : QApplication::topLevelWidgets()) {
        if (top->windowHandle() == window)
            return top->childAt(event.pos());
    }
    return nullptr;
}

/// The control to which a press gives the focus, if any.
QWidget* PressedControl(const QWindow* window, const QMouseEvent& event)
{
    QWidget* control = ControlOf(WidgetUnder(window, event));
    if (!control || !control->isEnabled() || QApplication::activePopupWidget())
        return nullptr;
    return (control->focusPolicy() & Qt::ClickFocus) || qobject_cast<QTabBar*>(control) ? control : nullptr;
}

/// A double click follows its own press. True when that did not leave the focus on the control.
bool FilterDoubleClick(const QWindow* window, const QMouseEvent& event)
{
    const QWidget* control = PressedControl(window, event);
    Form* form = Form::Holding(control);
    return form && form->Focus().Current() != control;
}

/// True when the press must go no further.
bool FilterPress(const QWindow* window, const QMouseEvent& event)
{
    QWidget* control = PressedControl(window, event);
    if (!control)
        return false;
    const QPointer<QWidget> stillThere(control);
    if (!RequestFocus(control, Qt::MouseFocusReason) || !stillThere)
        return true;
    if (QApplication::mouseButtons() & event.button())
        return false;
    // The check asked a question, and the mouse button was let go meanwhile.
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->click();
    return true;
}

/// True when the key must go no further.
bool FilterKey(QWidget* receiver, QKeyEvent& event)
{
    // An unused key is offered to each parent in turn; we want it once.
    Form* form = receiver == receiver->window()->focusWidget() ? Form::Holding(receiver) : nullptr;
    if (!form || form->window() != receiver->window())
        return false;
    const AccessTarget target = FindAccessTarget(*form, event);
    if (event.type() == QEvent::ShortcutOverride) {
        if (target.control)
            event.accept();
        return target.control != nullptr;
    }
    if (target.control)
        Activate(target);
    return target.control || !form->KeyPreview.RaiseGuarded(event);
}

/// When a whole frame is disabled, Qt leaves the focus nowhere, and the window would hear no more keys.
/// Its other controls are still being disabled just now, so the next stop is looked for afterwards.
void RecoverFocus(Form* form)
{
    QTimer::singleShot(0, form, [form] {
        if (form == Form::Front() && !form->window()->focusWidget())
            Guarded(form, "Activate", [form] { form->ShowOrBringToFront(); });
    });
}

/// Qt moves the focus by itself too: between option buttons, and away from a control that is hidden.
void FollowFocus(QWidget* former, QWidget* now)
{
    if (Form* left = now ? nullptr : Form::Holding(former); left && !former->isEnabled())
        return RecoverFocus(left);
    if (Workspace::Current() && Workspace::Current()->IsRearranging())
        return;

    Form* form = Form::Holding(now);
    if (!form || form != Form::Front() || now == form || form->window() != now->window())
        return;
    QWidget* control = ControlOf(now);
    if (control != form->Focus().Current())
        Guarded(control, control->objectName() + "_GotFocus",
                [&] { form->Focus().MoveTo(control, Qt::MouseFocusReason); });
}

class InputFilter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            // The window sees a press before Qt gives the focus to the widget under it.
            return watched->isWindowType() &&
                   FilterPress(static_cast<QWindow*>(watched), *static_cast<QMouseEvent*>(event));
        case QEvent::MouseButtonDblClick:
            return watched->isWindowType() &&
                   FilterDoubleClick(static_cast<QWindow*>(watched), *static_cast<QMouseEvent*>(event));
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
            return watched->isWidgetType() &&
                   FilterKey(static_cast<QWidget*>(watched), *static_cast<QKeyEvent*>(event));
        default:
            return false;
        }
    }
};

} // namespace

void InstallInputFilter()
{
    static QPointer<InputFilter> filter;
    if (filter)
        return;
    filter = new InputFilter(qApp);
    qApp->installEventFilter(filter);
    QObject::connect(qApp, &QApplication::focusChanged, filter, FollowFocus);
}

} // namespace duzo
