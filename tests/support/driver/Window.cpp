#include "support/driver/Window.h"

#include "platform/values/Formats.h"
#include "support/driver/Driver.h"

#include <QStackedWidget>
#include <QTest>

namespace duzo {
namespace {

QTabBar* TabBarOf(QWidget& control)
{
    const auto* tabs = qobject_cast<QTabWidget*>(&control);
    return tabs ? tabs->tabBar() : qobject_cast<QTabBar*>(&control);
}

void SendKey(QWidget* receiver, int key, const QString& text)
{
    for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, Qt::NoModifier, text);
        QApplication::sendEvent(receiver, &event);
    }
}

void TypeOver(QWidget* field, const QString& text)
{
    if (auto* memo = qobject_cast<QPlainTextEdit*>(field))
        memo->selectAll();
    SelectAllText(field);
    if (text.isEmpty())
        SendKey(field, Qt::Key_Delete, {});
    for (const char32_t character : text.toUcs4())
        SendKey(field, character == U'\n' ? Qt::Key_Return : Qt::Key_unknown,
                QString::fromUcs4(&character, 1));
}

/// Clicks each tab on the way to the control. False when a field refused to be left.
bool TurnTo(QWidget* control)
{
    QWidget* holder = control->parentWidget();
    if (!holder || dynamic_cast<Form*>(control))
        return true;
    if (!TurnTo(holder))
        return false;
    auto* tabs =
        qobject_cast<QStackedWidget*>(holder) ? qobject_cast<QTabWidget*>(holder->parentWidget()) : nullptr;
    if (!tabs || tabs->currentWidget() == control)
        return true;
    if (!RequestFocus(tabs->tabBar(), Qt::MouseFocusReason))
        return false;
    tabs->setCurrentWidget(control);
    return true;
}

} // namespace

void Fail(const QString& why)
{
    throw std::runtime_error(why.toStdString());
}

Form& Window::Get() const
{
    if (!mForm)
        Fail("The window \"" + mName + "\" is not open");
    return *mForm;
}

void Window::BringToFront() const
{
    if (!IsOpen())
        Fail("The window \"" + mName + "\" is not open");
    if (Form::Front() == mForm)
        return;
    if (Form::Front()->isModal())
        Fail(mName + " lies behind the modal window " + Form::Front()->objectName());
    Do([form = mForm] { form->ShowOrBringToFront(); });
}

Window Window::Use(QWidget& control, std::function<void()> use) const
{
    BringToFront();
    if (!control.isEnabled() || !IsShown(control.objectName()))
        Fail(control.objectName() + " is disabled or hidden");
    return Do([&control, use = std::move(use)] {
        QTabBar* bar = TabBarOf(control);
        if (TurnTo(&control) && RequestFocus(bar ? bar : &control, Qt::MouseFocusReason))
            use();
    });
}

Window Window::Click(const QString& control) const
{
    auto& button = Control<QAbstractButton>(control);
    return Use(button, [&button] { button.click(); });
}

Window Window::Tick(const QString& checkBox, bool ticked) const
{
    return IsTicked(checkBox) == ticked ? Front() : Click(checkBox);
}

Window Window::Type(const QString& field, const QString& text) const
{
    QWidget& control = Control(field);
    return Use(control, [&control, text] { TypeOver(&control, text); });
}

Window Window::Enter(const QString& field, const QString& text) const
{
    Type(field, text);
    return Press(Qt::Key_Tab);
}

Window Window::EnterDate(const QString& picker, const QString& day) const
{
    return Enter(picker, FormatShortDate(Day(day)));
}

Window Window::Pick(const QString& control, const QString& text) const
{
    const auto index = Items(control).indexOf(text);
    if (index < 0)
        Fail(control + " does not offer \"" + text + "\" but: " + Items(control).join(", "));
    return Pick(control, static_cast<int>(index));
}

Window Window::Pick(const QString& control, int index) const
{
    QWidget& list = Control(control);
    if (index >= Items(control).size())
        Fail(control + " has no item " + QString::number(index));
    return Use(list, [&list, index] {
        if (QTabBar* bar = TabBarOf(list))
            bar->setCurrentIndex(index);
        else
            static_cast<QComboBox&>(list).setCurrentIndex(index);
    });
}

Window Window::Press(Qt::Key key, Qt::KeyboardModifiers modifiers) const
{
    BringToFront();
    return Do([window = Get().window(), key, modifiers] {
        QWidget* focused = window->focusWidget();
        QTest::sendKeyEvent(QTest::Press, focused ? focused : window, key, QString(), modifiers);
    });
}

Window Window::CloseBox() const
{
    BringToFront();
    return Do([form = mForm] { form->RequestClose(); });
}

WindowGrid Window::Grid(const QString& name) const
{
    return {*this, Control<duzo::Grid>(name)};
}

QString Window::Text(const QString& control) const
{
    QWidget& widget = Control(control);
    if (const auto* list = dynamic_cast<ComboBox*>(&widget))
        return list->Text();
    if (const QTabBar* bar = TabBarOf(widget))
        return Items(control).value(bar->currentIndex());
    for (const char* property : {"text", "plainText", "title", "currentText"}) {
        if (const QVariant text = widget.property(property); text.isValid())
            return text.toString();
    }
    Fail(control + " shows no text");
}

QStringList Window::Items(const QString& control) const
{
    QStringList items;
    if (const QTabBar* bar = TabBarOf(Control(control))) {
        for (int tab = 0; tab < bar->count(); ++tab)
            items << bar->tabText(tab).replace(QRegularExpression("&(.)"), "\\1");
        return items;
    }
    const auto& list = Control<QComboBox>(control);
    for (int index = 0; index < list.count(); ++index)
        items << list.itemText(index);
    return items;
}

bool Window::IsShown(const QString& control) const
{
    for (QWidget* widget = &Control(control); widget != mForm; widget = widget->parentWidget()) {
        const auto* stack = qobject_cast<QStackedWidget*>(widget->parentWidget());
        const auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
        if (tabs ? !tabs->isTabVisible(tabs->indexOf(widget))
                 : widget->isHidden() && widget->testAttribute(Qt::WA_WState_ExplicitShowHide))
            return false;
    }
    return true;
}

QString Window::Focused() const
{
    const QWidget* control = Get().Focus().Current();
    return control ? control->objectName() : QString();
}

Window WindowGrid::Select(int row) const
{
    return mWindow.Use(
        *mGrid, [grid = mGrid, row = RowAt(row), column = PlainColumn()] { grid->ClickCell(row, column); });
}

Window WindowGrid::DoubleClick(int row) const
{
    return mWindow.Use(*mGrid, [grid = mGrid, row = RowAt(row), column = PlainColumn()] {
        grid->DoubleClickCell(row, column);
    });
}

Window WindowGrid::Click(int row, const QString& heading) const
{
    return mWindow.Use(*mGrid, [grid = mGrid, row = RowAt(row), column = ColumnOf(heading)] {
        grid->ClickCell(row, column);
    });
}

Window WindowGrid::Edit(int row, const QString& heading, const QString& text) const
{
    return mWindow.Use(*mGrid, [grid = mGrid, row = RowAt(row), column = ColumnOf(heading), text] {
        grid->EditCell(row, column, text);
    });
}

Window WindowGrid::PressButton(int row, const QString& button) const
{
    return mWindow.Use(*mGrid, [grid = mGrid, row = RowAt(row), button] { grid->PressButton(row, button); });
}

Window WindowGrid::SortBy(const QString& heading) const
{
    return mWindow.Use(*mGrid, [grid = mGrid, column = ColumnOf(heading)] { grid->ClickHeading(column); });
}

Window WindowGrid::Drag(int from, int to) const
{
    return mWindow.Use(*mGrid, [grid = mGrid, from = RowAt(from), to] { grid->DragRow(from, to); });
}

std::vector<QString> WindowGrid::Column(const QString& heading) const
{
    std::vector<QString> texts;
    for (int row = 0; row < RowCount(); ++row)
        texts.push_back(Text(row, heading));
    return texts;
}

std::vector<QString> WindowGrid::Rows() const
{
    std::vector<QString> rows;
    for (int row = 0; row < RowCount(); ++row) {
        QStringList cells;
        for (const int column : mGrid->ShownColumns())
            cells << mGrid->Text(row, column);
        rows.push_back(cells.join(" | "));
    }
    return rows;
}

int WindowGrid::Find(const QString& heading, const QString& text) const
{
    for (int row = 0; row < RowCount(); ++row) {
        if (Text(row, heading) == text)
            return row;
    }
    Fail(mGrid->objectName() + " has no row with \"" + text + "\"");
}

QRect WindowGrid::CellRect(int row, const QString& heading) const
{
    return mGrid->CellRect(RowAt(row), ColumnOf(heading));
}

int WindowGrid::RowAt(int row) const
{
    if (row < 0 || row >= RowCount())
        Fail(mGrid->objectName() + " has no row " + QString::number(row));
    return row;
}

int WindowGrid::ColumnOf(const QString& heading) const
{
    for (int column = 0; column < mGrid->ColumnCount(); ++column) {
        if (mGrid->ColumnAt(column).heading == heading)
            return column;
    }
    Fail(mGrid->objectName() + " has no column \"" + heading + "\"");
}

int WindowGrid::PlainColumn() const
{
    const std::vector<int> shown = mGrid->ShownColumns();
    const auto plain =
        std::ranges::find_if(shown, [this](int column) { return !mGrid->ColumnAt(column).editable; });
    return plain == shown.end() ? shown.front() : *plain;
}

} // namespace duzo
