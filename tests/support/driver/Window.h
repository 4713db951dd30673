#pragma once

#include "platform/widgets/Widgets.h"

namespace duzo {

class WindowGrid;

/// Ends the test: it asked for something that a person could not do.
[[noreturn]] void Fail(const QString& why);

/// A window as its user meets it. Controls are named by objectName. To be used, one must be shown and
/// enabled, in a window that no modal one covers; its tab is turned to first.
class Window {
public:
    explicit Window(Form* form) : mForm(form), mName(form ? form->objectName() : QString()) {}

    const QString& Name() const { return mName; }
    QString Caption() const { return Get().windowTitle(); }
    bool IsOpen() const { return mForm && mForm->IsOpen(); }

    // Each action gives the window that is in front afterwards.

    /// A button, check box or option button.
    Window Click(const QString& control) const;
    Window Tick(const QString& checkBox, bool ticked = true) const;
    /// Enters the field and types over what it holds, key by key. The focus stays there.
    Window Type(const QString& field, const QString& text) const;
    /// Types the text, then presses Tab.
    Window Enter(const QString& field, const QString& text) const;
    Window EnterDate(const QString& picker, const QString& day) const;
    /// Chooses the item with this text from a drop-down list, or the tab with this caption.
    Window Pick(const QString& control, const QString& text) const;
    Window Pick(const QString& control, int index) const;
    /// A key, for the control that has the focus: Press(Qt::Key_S, Qt::AltModifier).
    Window Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const;
    Window CloseBox() const;

    WindowGrid Grid(const QString& name) const;

    /// What a box, list, label, button or frame shows; of tabs, the current one's caption.
    QString Text(const QString& control) const;
    /// The items of a list, or the captions of tabs.
    QStringList Items(const QString& control) const;
    bool IsTicked(const QString& control) const { return Control<QAbstractButton>(control).isChecked(); }
    bool IsEnabled(const QString& control) const { return Control(control).isEnabled(); }
    /// Whether it can be seen once its tab is turned to.
    bool IsShown(const QString& control) const;
    /// The name of the control that has the focus.
    QString Focused() const;

    Form& Get() const;
    template <class T = QWidget>
    T& Control(const QString& name) const
    {
        auto* control = dynamic_cast<T*>(Get().findChild<QWidget*>(name));
        if (!control)
            Fail(mName + " has no such control: " + name);
        return *control;
    }

    /// Gives the control the focus as a click does and, unless that was refused, uses it.
    Window Use(QWidget& control, std::function<void()> use) const;

private:
    void BringToFront() const;

    QPointer<Form> mForm;
    QString mName;
};

/// A grid as its user meets it. Rows count from 0, and a column is named by its heading.
class WindowGrid {
public:
    WindowGrid(Window window, duzo::Grid& grid) : mWindow(std::move(window)), mGrid(&grid) {}

    Window Select(int row) const;
    Window DoubleClick(int row) const;
    /// Clicks a cell, which toggles a tick.
    Window Click(int row, const QString& heading) const;
    Window Edit(int row, const QString& heading, const QString& text) const;
    Window PressButton(int row, const QString& button) const;
    Window SortBy(const QString& heading) const;
    Window Drag(int from, int to) const;

    int RowCount() const { return mGrid->RowCount(); }
    QString Text(int row, const QString& heading) const { return mGrid->Text(RowAt(row), ColumnOf(heading)); }
    std::vector<QString> Column(const QString& heading) const;
    /// The shown cells of each row, joined by " | ".
    std::vector<QString> Rows() const;
    /// The first row with this text in that column.
    int Find(const QString& heading, const QString& text) const;
    /// Where the cell lies in the grid's viewport, for the mouse.
    QRect CellRect(int row, const QString& heading) const;

    duzo::Grid* operator->() const { return mGrid; }

private:
    int RowAt(int row) const;
    int ColumnOf(const QString& heading) const;
    /// A column in which a click only selects.
    int PlainColumn() const;

    Window mWindow;
    duzo::Grid* mGrid;
};

} // namespace duzo
