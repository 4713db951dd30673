#include "Moves.h"

#include "Hands.h"
#include "Journal.h"
#include "platform/system/Folders.h"
#include "platform/widgets/FileLists.h"
#include "support/driver/Driver.h"

#include <QMenu>

namespace duzo::restless {
namespace {

// No letters: finding a row by its first letters goes by the real time, and could not be replayed.
// clang-format off
const QStringList kKeys{
    "Tab", "Tab", "Shift+Backtab", "Return", "Return", "Esc", "Space", "Del", "Backspace", "Ins", "Up", "Down",
    "Down", "Left", "Right", "Home", "End", "PgUp", "PgDown", "F2", "F4", "F5", "Alt+Down", "Ctrl+Up", "Ctrl+Down",
    "Ctrl+Home", "Ctrl+End", "Ctrl+Tab", "Ctrl+PgDown", "Ctrl+A", "Ctrl+X", "Ctrl+V", "Ctrl+Z",
};
// clang-format on
const QStringList kPopupKeys{"Down", "Up", "Right", "PgDown", "Return", "Return", "Return", "Esc"};

/// The moves of one control. They are made from copies of this, which outlive the listing.
class ControlMoves {
public:
    ControlMoves(QWidget& control, Dice& dice)
        : mControl(&control), mDice(&dice),
          mName(Form::Holding(&control)->objectName() + '.' +
                (control.objectName().isEmpty() ? control.parent() : &control)->objectName())
    {}

    Moves List() const
    {
        if (auto* button = qobject_cast<QAbstractButton*>(mControl))
            return {ClickOf(button)};
        if (auto* grid = dynamic_cast<Grid*>(mControl))
            return ListFor(grid);
        if (auto* box = qobject_cast<QComboBox*>(mControl))
            return ListFor(box);
        if (auto* bar = qobject_cast<QTabBar*>(mControl))
            return {Offer("turn", kUsual * std::min(bar->count(), 4), &ControlMoves::Turn, bar)};
        if (auto* list = qobject_cast<QListWidget*>(mControl))
            return {Offer("choose", list->count() > 0 ? kUsual : 0, &ControlMoves::Choose, list)};
        if (const auto* line = qobject_cast<QLineEdit*>(mControl))
            return ListForField(line->text());
        if (const auto* memo = qobject_cast<QPlainTextEdit*>(mControl))
            return ListForField(memo->toPlainText());
        return {};
    }

private:
    template <class Control>
    Move Offer(const char* verb, int weight, void (ControlMoves::*make)(Control*) const,
               Control* control) const
    {
        return {mName + ' ' + verb, weight, [moves = *this, make, control] { (moves.*make)(control); }};
    }

    static int WeightOf(const QAbstractButton& button)
    {
        if (button.objectName().startsWith("cmdSave"))
            return kUsual * 3;
        return button.isCheckable() ? kUsual / 2 : kUsual * 3 / 2;
    }

    Move ClickOf(QAbstractButton* button) const
    {
        static const QRegularExpression leaving("^cmd(Close|Cancel|Exit|Later)$");
        const bool leaves = button->objectName().contains(leaving);
        Move click = Offer("click", leaves ? 1 : WeightOf(*button), &ControlMoves::Click, button);
        click.leaves = leaves;
        return click;
    }

    /// A record is saved only once its fields are filled, and a refusal puts the focus on the one it lacks.
    int WeightOfField(bool isEmpty) const
    {
        const bool hasFocus = Form::Holding(mControl)->Focus().Current() == mControl;
        return !isEmpty ? kUsual / 2 : hasFocus ? kUsual * 15 : kUsual * 2;
    }

    Moves ListFor(QComboBox* box) const
    {
        const int weight = box->count() > 0 ? 2 * WeightOfField(box->currentIndex() < 0) : 0;
        return {Offer("pick", weight, &ControlMoves::Pick, box),
                Offer("type", box->isEditable() ? kUsual / 2 : 0, &ControlMoves::Type, mControl)};
    }

    Moves ListForField(const QString& text) const
    {
        const int weight = mControl->property("readOnly").toBool() ? 0 : WeightOfField(text.isEmpty());
        return {Offer("type", weight, &ControlMoves::Type, mControl),
                Offer("double-click", 1, &ControlMoves::DoubleClickField, mControl)};
    }

    Moves ListFor(Grid* grid) const
    {
        const Move sort = Offer("sort", grid->ShownColumns().empty() ? 0 : 2, &ControlMoves::Sort, grid);
        if (grid->RowCount() == 0)
            return {sort};
        // Most buttons need a current row.
        return {sort, Offer("click", kUsual * (grid->CurrentRow() ? 3 : 15), &ControlMoves::ClickCell, grid),
                Offer("double-click", kUsual, &ControlMoves::DoubleClickCell, grid),
                Offer("drag", 3, &ControlMoves::Drag, grid),
                Offer("mouse", kUsual, &ControlMoves::UseMouse, grid)};
    }

    /// As a click does: the field that is left may refuse, or change what was aimed at.
    void Use(const QString& how, std::function<void()> use) const
    {
        NoteStep(mName + ": " + how);
        Do([control = QPointer(mControl), use = std::move(use)] {
            if (RequestFocus(control, Qt::MouseFocusReason) && control && control->isEnabled() &&
                control->isVisible())
                use();
        });
    }

    /// Often one of the first, so that several windows come to show the same record.
    int AnyOf(int count) const
    {
        return mDice->Between(0, (mDice->Percent(40) ? std::min(count, 3) : count) - 1);
    }

    void UseRow(Grid* grid, const QString& how, const std::function<void(int row)>& use) const
    {
        const int row = AnyOf(grid->RowCount());
        Use(how + " in row " + QString::number(row), [=] {
            if (row < grid->RowCount())
                use(row);
        });
    }

    void Click(QAbstractButton* button) const
    {
        Use("click", [button] { button->click(); });
    }

    void Pick(QComboBox* box) const
    {
        const int index = AnyOf(box->count());
        Use("pick " + Quoted(box->itemText(index)), [=] {
            if (index < box->count())
                box->setCurrentIndex(index);
        });
    }

    void Turn(QTabBar* bar) const
    {
        const int tab = mDice->Between(0, bar->count() - 1);
        Use("turn to " + Quoted(bar->tabText(tab)), [=] {
            if (bar->isTabEnabled(tab) && bar->isTabVisible(tab))
                bar->setCurrentIndex(tab);
        });
    }

    void Choose(QListWidget* list) const
    {
        // A folder list starts with the road to the sandbox, which is another on every machine.
        const int first = dynamic_cast<FolderList*>(list) ? static_cast<int>(HomeFolder().count(u'/')) : 0;
        const int row = mDice->Between(first, list->count() - 1);
        const bool opening = mDice->Percent(50);
        Use((opening ? "open " : "choose ") + Quoted(list->item(row)->text()), [=] {
            list->setCurrentRow(row);
            if (opening)
                DoubleClick(list->viewport(), list->visualItemRect(list->currentItem()).center());
        });
    }

    void Type(QWidget* field) const
    {
        const QString text = TextFor(*field, *mDice);
        const bool pasting = ChoosesToPaste(text);
        Use((pasting ? "paste " : "type ") + Quoted(text), [=] { TypeOver(field, text, pasting); });
    }

    bool ChoosesToPaste(const QString& text) const { return mDice->Percent(30) || text.size() > 30; }

    void DoubleClickField(QWidget* field) const
    {
        Use("double-click", [field] { DoubleClick(field, {4, 4}); });
    }

    void ClickCell(Grid* grid) const
    {
        const int column = AnyColumn(*grid);
        const GridColumn& design = grid->ColumnAt(column);
        if (!design.buttons.empty()) {
            const QString button = mDice->OneOf(design.buttons).name;
            return UseRow(grid, "press " + button, [=](int row) { grid->PressButton(row, button); });
        }
        if (!design.editable || design.kind == ColumnKind::Tick || design.kind == ColumnKind::Pick)
            return UseRow(grid, "click " + Quoted(design.heading),
                          [=](int row) { grid->ClickCell(row, column); });

        const QString text = TextFor(design, *mDice);
        const bool pasting = ChoosesToPaste(text);
        UseRow(grid, "edit " + Quoted(design.heading) + " to " + Quoted(text), [=](int row) {
            grid->ClickCell(row, column);
            if (grid->IsEditing())
                TypeOver(grid->focusProxy(), text, pasting);
        });
    }

    /// One that does something is chosen more often.
    int AnyColumn(const Grid& grid) const
    {
        std::vector<int> columns;
        for (const int column : grid.ShownColumns()) {
            const GridColumn& design = grid.ColumnAt(column);
            columns.insert(columns.end(), 1 + (design.editable ? 2 : 0) + 2 * design.buttons.size(), column);
        }
        return mDice->OneOf(columns);
    }

    void DoubleClickCell(Grid* grid) const
    {
        const int column = mDice->OneOf(grid->ShownColumns());
        UseRow(grid, "double-click " + Quoted(grid->ColumnAt(column).heading),
               [=](int row) { grid->DoubleClickCell(row, column); });
    }

    void Sort(Grid* grid) const
    {
        const int column = mDice->OneOf(grid->ShownColumns());
        Use("sort by " + Quoted(grid->ColumnAt(column).heading), [=] { grid->ClickHeading(column); });
    }

    void Drag(Grid* grid) const
    {
        const int to = mDice->Between(0, grid->RowCount() - 1);
        UseRow(grid, "drag to " + QString::number(to), [=](int row) {
            if (to < grid->RowCount())
                grid->DragRow(row, to);
        });
    }

    /// Anywhere on the headings, the rows or the blank below them.
    void UseMouse(Grid* grid) const
    {
        const QPoint corner = grid->viewport()->geometry().bottomRight();
        const auto anyPlace = [&] {
            return QPoint{mDice->Between(1, corner.x()), mDice->Between(1, corner.y())};
        };
        const QPoint from = anyPlace();
        const QPoint to = mDice->Percent(70) ? from : anyPlace();
        NoteStep(mName +
                 QString(": mouse from %1,%2 to %3,%4").arg(from.x()).arg(from.y()).arg(to.x()).arg(to.y()));
        Do([=] { Stroke(grid, from, to); });
    }

    QWidget* mControl;
    Dice* mDice;
    QString mName;
};

void PressAnyKey(Form& form, Dice& dice)
{
    const QString key =
        dice.Percent(80) ? dice.OneOf(kKeys) : "Alt+" + QString(QChar(dice.Between('A', 'Z')));
    QWidget* receiver = FocusIn(form.window());
    NoteStep(form.objectName() + ": press " + key + " in " + ControlOf(receiver)->objectName());
    Do([=] { SendKey(receiver, key); });
}

void UseCloseBox(Form& form)
{
    NoteStep(form.objectName() + ": close box");
    Window(&form).CloseBox();
}

} // namespace

Moves MovesIn(Form& form, Dice& dice)
{
    Moves moves;
    for (QWidget* control : form.findChildren<QWidget*>()) {
        if (control->isVisible() && control->isEnabled() && ControlOf(control) == control)
            std::ranges::move(ControlMoves(*control, dice).List(), std::back_inserter(moves));
    }
    const int keyWeight = 1 + static_cast<int>(moves.size());
    moves.push_back({form.objectName() + " key", keyWeight, [&] { PressAnyKey(form, dice); }});
    moves.push_back({form.objectName() + " close box", 1, [&] { UseCloseBox(form); }, true});
    return moves;
}

void UsePopup(QWidget& popup, Dice& dice)
{
    if (auto* menu = qobject_cast<QMenu*>(&popup); menu && !menu->isEmpty() && !menu->focusWidget())
        menu->setActiveAction(dice.OneOf(menu->actions()));
    const QString key = dice.OneOf(kPopupKeys);
    NoteStep("popup: press " + key);
    Do([receiver = FocusIn(&popup), key] { SendKey(receiver, key); });
}

} // namespace duzo::restless
