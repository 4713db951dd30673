#pragma once

#include "platform/widgets/Event.h"

#include <QPointer>

#include <vector>

// A window keeps its own account of which control has the focus. Opening a list, a message box or another
// window does not change that, so none of them counts as leaving a field.

namespace duzo {

struct FocusEvents : QObject {
    explicit FocusEvents(QWidget* control);

    Event<void()> GotFocus;
    /// Runs before the focus leaves, and before the button that was pressed. It can refuse both.
    Event<bool()> Validate;
    Event<void()> LostFocus;
};

/// Any control has them.
FocusEvents& FocusEventsOf(QWidget* control);

/// Moves the focus as the user does: the field that is left is checked first. False when it refused.
bool RequestFocus(QWidget* control, Qt::FocusReason reason = Qt::OtherFocusReason);

/// Moves the focus without a check, turning to the control's page. One that is disabled is left alone.
void SetFocus(QWidget* control);

/// The control to which a widget belongs: the list for its text box, the grid for its editor.
QWidget* ControlOf(QWidget* widget);

/// One window's account.
class FocusKeeper {
public:
    explicit FocusKeeper(QWidget* form) : mForm(form) {}

    QWidget* Current() const { return mCurrent; }

    /// Takes in what was typed into the current field and runs its check.
    bool CheckCurrent();
    /// Raises LostFocus and GotFocus when it is another control; with none, only the first.
    void MoveTo(QWidget* control, Qt::FocusReason reason);

    /// These come first, in this order; the rest follow as they are laid out.
    void SetTabOrder(std::vector<QWidget*> controls) { mFirstStops = std::move(controls); }
    /// Where Tab, or Shift+Tab, leads.
    QWidget* NextStop(bool forwards) const;

private:
    QWidget* mForm;
    QPointer<QWidget> mCurrent;
    std::vector<QWidget*> mFirstStops;
    bool mChecking = false;
};

} // namespace duzo
