#include "platform/widgets/GridEditor.h"

#include "platform/widgets/Controls.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridModel.h"
#include "platform/widgets/GridText.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QScopedValueRollback>

namespace duzo {
namespace {

QString WithoutAccessKey(QString text)
{
    return text.replace(u'&', "&&");
}

bool TypesOtherThanADigit(const QKeyEvent& key)
{
    return !key.text().isEmpty() && !key.text().front().isDigit() && key.key() != Qt::Key_Delete;
}

} // namespace

GridEditor::GridEditor(Grid& grid) : QObject(&grid), mGrid(grid) {}

void GridEditor::Begin(int row, int column)
{
    if (IsOpen() || !MayEdit(row, column))
        return;
    switch (mGrid.ColumnAt(column).kind) {
    case ColumnKind::Tick:
        Store({row, column}, !mGrid.Value<bool>(row, column));
        return;
    case ColumnKind::Pick:
        return OfferChoices({row, column});
    default:
        return OpenBox({row, column});
    }
}

bool GridEditor::Enter(int row, int column, const QString& text)
{
    if (!MayEdit(row, column))
        return false;
    auto value = Validated({row, column}, text);
    return value && Store({row, column}, std::move(*value));
}

bool GridEditor::MayEdit(int row, int column)
{
    const GridColumn& design = mGrid.ColumnAt(column);
    if (!design.editable || !design.buttons.empty())
        return false;
    const int revision = mGrid.mModel->Revision();
    return mGrid.BeforeEdit.RaiseGuarded(row, column) && revision == mGrid.mModel->Revision();
}

std::optional<GridCell> GridEditor::Validated(Position cell, const QString& text)
{
    const QScopedValueRollback validating(mValidating, true);
    const int revision = mGrid.mModel->Revision();
    if (!mGrid.ValidateEdit.RaiseGuarded(cell.row, cell.column, text) || revision != mGrid.mModel->Revision())
        return std::nullopt;
    return ReadCell(mGrid.ColumnAt(cell.column), text);
}

// When the handler fails, the value was not saved, and the grid must not go on showing it.
bool GridEditor::Store(Position cell, GridCell value)
{
    const GridCell before = mGrid.Cell(cell.row, cell.column);
    const int revision = mGrid.mModel->Revision();
    mGrid.SetCell(cell.row, cell.column, std::move(value));
    const bool saved = mGrid.AfterEdit.RaiseGuarded(cell.row, cell.column);
    if (!saved && revision == mGrid.mModel->Revision())
        mGrid.SetCell(cell.row, cell.column, before);
    return saved;
}

void GridEditor::OpenBox(Position cell)
{
    if (!mBox) {
        mBox = new QLineEdit(mGrid.viewport());
        mBox->setObjectName(mGrid.objectName() + "Editor");
        mBox->installEventFilter(this);
    }
    mOpen = cell;
    mBox->setText(mGrid.Text(cell.row, cell.column));
    mBox->setAlignment(ColumnAlignment(mGrid.ColumnAt(cell.column)) | Qt::AlignVCenter);
    mBox->selectAll();
    Place();
    mBox->show();
    mBox->setFocus();
    // A click elsewhere in the grid then leaves the focus in the box until the edit is accepted.
    mGrid.setFocusProxy(mBox);
}

void GridEditor::Type(QKeyEvent& key)
{
    if (IsOpen())
        QCoreApplication::sendEvent(mBox, &key);
}

bool GridEditor::Commit()
{
    if (!IsOpen())
        return true;
    if (mValidating)
        return false;
    const Position cell = *mOpen;
    // A box that was only opened changes nothing: its text may be less exact than the value.
    if (mBox->text() == mGrid.Text(cell.row, cell.column) && !mBox->isModified()) {
        Cancel();
        return true;
    }
    auto value = Validated(cell, mBox->text());
    if (!IsOpen())
        return true;
    if (!value) {
        mBox->setFocus();
        return false;
    }
    const QString typed = mBox->text();
    const int revision = mGrid.mModel->Revision();
    Cancel();
    const bool saved = Store(cell, std::move(*value));
    if (!saved && revision == mGrid.mModel->Revision()) {
        OpenBox(cell);
        mBox->setText(typed);
    }
    return saved;
}

void GridEditor::Cancel()
{
    if (mMenu)
        mMenu->close();
    if (!IsOpen())
        return;
    mOpen.reset();
    mGrid.setFocusProxy(nullptr);
    if (mGrid.window()->focusWidget() == mBox)
        mGrid.setFocus();
    mBox->hide();
}

void GridEditor::Place()
{
    if (IsOpen())
        mBox->setGeometry(mGrid.CellRect(mOpen->row, mOpen->column));
}

void GridEditor::OfferChoices(Position cell)
{
    QMenu& menu = NewMenu();
    for (const GridChoice& choice : mGrid.ColumnAt(cell.column).choices) {
        QAction* item = menu.addAction(WithoutAccessKey(choice.text), this, [this, cell, choice] {
            if (Validated(cell, choice.text))
                Store(cell, choice.value);
        });
        if (choice.value == mGrid.Cell(cell.row, cell.column))
            menu.setDefaultAction(item);
    }
    DropDown(cell);
}

void GridEditor::OfferButtons(int row, int column)
{
    QMenu& menu = NewMenu();
    for (const GridButton& button : mGrid.ColumnAt(column).buttons) {
        menu.addAction(WithoutAccessKey(button.toolTip.isEmpty() ? button.caption : button.toolTip), this,
                       [this, row, name = button.name] { mGrid.PressButton(row, name); });
    }
    DropDown({row, column});
}

QMenu& GridEditor::NewMenu()
{
    if (mMenu)
        mMenu->deleteLater();
    mMenu = new QMenu(&mGrid);
    return *mMenu;
}

void GridEditor::DropDown(Position cell)
{
    if (mMenu->isEmpty())
        return;
    const QRect rect = mGrid.CellRect(cell.row, cell.column);
    mMenu->setMinimumWidth(rect.width());
    mMenu->popup(mGrid.viewport()->mapToGlobal(rect.bottomLeft()));
    QAction* chosen = mMenu->defaultAction();
    mMenu->setActiveAction(chosen ? chosen : mMenu->actions().constFirst());
}

bool GridEditor::eventFilter(QObject*, QEvent* event)
{
    if (!IsOpen())
        return false;
    if (event->type() == QEvent::KeyPress)
        return HandleKey(static_cast<QKeyEvent&>(*event));
    if (event->type() == QEvent::FocusOut)
        HandleFocusLoss(static_cast<QFocusEvent*>(event)->reason());
    // Esc ends the edit, and must not also press the window's cancel button.
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        event->accept();
        return true;
    }
    return false;
}

bool GridEditor::HandleKey(QKeyEvent& key)
{
    switch (key.key()) {
    case Qt::Key_Escape:
        Cancel();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Commit();
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (Commit())
            QCoreApplication::sendEvent(&mGrid, &key);
        return true;
    default:
        return mGrid.ColumnAt(mOpen->column).digitsOnly && TypesOtherThanADigit(key);
    }
}

// The edit stays open while a message, a menu or another program has the keyboard, and a button that
// abandons the window must not have the text checked.
void GridEditor::HandleFocusLoss(Qt::FocusReason reason)
{
    const QWidget* next = QApplication::focusWidget();
    if (!next || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return;
    if (const auto* button = dynamic_cast<const Button*>(next); button && !button->CausesValidation)
        return Cancel();
    Commit();
}

} // namespace duzo
