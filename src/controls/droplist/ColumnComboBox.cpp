#include "controls/droplist/ColumnComboBox.h"

#include "platform/values/Failure.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QStandardItemModel>
#include <QTreeView>

#include <algorithm>

namespace duzo::controls {
namespace {

/// A list can hold this many columns even when it shows fewer.
constexpr int kStorableColumns = 10;

/// The focus has only gone to the box's own list or to another window, and will come back.
bool IsPassing(const QFocusEvent* event)
{
    return event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason;
}

} // namespace

ColumnComboBox::ColumnComboBox(QWidget* parent)
    : QComboBox(parent), mList(new QStandardItemModel(0, 1, this)), mListView(new QTreeView)
{
    mListView->setHeaderHidden(true);
    mListView->setRootIsDecorated(false);
    mListView->setUniformRowHeights(true);
    mListView->setAllColumnsShowFocus(true);
    setModel(mList);
    setView(mListView);
    setEditable(true);
    setCompleter(nullptr);
    setInsertPolicy(NoInsert);
    setFocusPolicy(Qt::StrongFocus);

    connect(this, &QComboBox::activated, this, &ColumnComboBox::SelectRow);
    connect(lineEdit(), &QLineEdit::textEdited, this, &ColumnComboBox::TakeTypedText);
}

QVariant ColumnComboBox::Cell(int row, int column) const
{
    CheckCell(row, column);
    return mList->index(row, column).data();
}

void ColumnComboBox::SetCell(int row, int column, const QString& text)
{
    CheckCell(row, column);
    if (column >= mList->columnCount()) {
        mList->setColumnCount(column + 1);
        ArrangeColumns();
    }
    mList->setData(mList->index(row, column), text);
    if (row == mRow)
        SelectRow(row);
}

void ColumnComboBox::InsertRow(int row, const QString& text)
{
    if (row != count())
        CheckRow(row);
    mList->insertRow(row, new QStandardItem(text));
    if (row <= mRow)
        ++mRow;
    Display();
}

void ColumnComboBox::RemoveRow(int row)
{
    CheckRow(row);
    mList->removeRow(row);
    if (row == mRow)
        return SelectRow(-1);
    if (row < mRow)
        --mRow;
    Display();
}

void ColumnComboBox::RemoveAllRows()
{
    mList->setRowCount(0);
    SelectRow(-1);
}

void ColumnComboBox::SelectRow(int row)
{
    if (row != -1)
        CheckRow(row);
    Become(row, itemText(row));
}

void ColumnComboBox::SetText(const QString& text)
{
    const bool staysSelected = mRow >= 0 && itemText(mRow) == text;
    Become(staysSelected ? mRow : findText(text, Qt::MatchFixedString), text);
}

void ColumnComboBox::SetShownColumns(int columns)
{
    if (columns < kAllColumns)
        throw Failure(QString("A list cannot show %1 columns.").arg(columns));
    mShownColumns = columns;
    mList->setColumnCount(std::max(columns, mList->columnCount()));
    ArrangeColumns();
}

void ColumnComboBox::SetColumnWidths(std::vector<std::optional<int>> widths)
{
    mColumnWidths = std::move(widths);
    ArrangeColumns();
}

void ColumnComboBox::showPopup()
{
    mListView->window()->setFixedWidth(mListWidth > 0 ? mListWidth : width());
    QComboBox::showPopup();
}

void ColumnComboBox::keyPressEvent(QKeyEvent* event)
{
    const bool isCharacter = !event->text().isEmpty() && event->text().front().isPrint();
    if (isCharacter && mMatching == Matching::FirstLetter) {
        if (const int row = RowStartingWith(event->text(), mRow + 1); row >= 0)
            return SelectRow(row);
    }
    const QScopedValueRollback typing(mTypingCharacter, isCharacter);
    QComboBox::keyPressEvent(event);
}

void ColumnComboBox::focusInEvent(QFocusEvent* event)
{
    if (!IsPassing(event))
        mTextOnEntry = mText;
    QComboBox::focusInEvent(event);
}

void ColumnComboBox::focusOutEvent(QFocusEvent* event)
{
    if (mMatchRequired && mRow < 0 && !mText.isEmpty() && !IsPassing(event))
        SetText(mTextOnEntry);
    QComboBox::focusOutEvent(event);
}

void ColumnComboBox::wheelEvent(QWheelEvent* event)
{
    // The wheel is for scrolling whatever the box stands on, and must not change its value.
    event->ignore();
}

void ColumnComboBox::CheckRow(int row) const
{
    if (row < 0 || row >= count())
        throw Failure(QString("The list has no row %1.").arg(row));
}

void ColumnComboBox::CheckCell(int row, int column) const
{
    CheckRow(row);
    if (column < 0 || column >= std::max(kStorableColumns, mList->columnCount()))
        throw Failure(QString("The list has no column %1.").arg(column));
}

void ColumnComboBox::ArrangeColumns()
{
    QHeaderView* header = mListView->header();
    header->setMinimumSectionSize(0);
    std::optional<int> textColumn;
    for (int column = 0; column < mList->columnCount(); ++column) {
        const std::optional<int> width = WidthOf(column);
        header->setSectionHidden(column, width == 0);
        if (width == 0)
            continue;
        header->setSectionResizeMode(column, width ? QHeaderView::Fixed : QHeaderView::Stretch);
        if (width)
            header->resizeSection(column, *width);
        textColumn = textColumn.value_or(column);
    }
    setModelColumn(textColumn.value_or(0));
    Become(mRow, mRow >= 0 ? itemText(mRow) : mText);
}

std::optional<int> ColumnComboBox::WidthOf(int column) const
{
    if (mShownColumns != kAllColumns && column >= mShownColumns)
        return 0;
    return column < std::ssize(mColumnWidths) ? mColumnWidths[column] : std::nullopt;
}

int ColumnComboBox::RowStartingWith(const QString& start, int firstRow) const
{
    for (int step = 0; step < count(); ++step) {
        const int row = (firstRow + step) % count();
        if (itemText(row).startsWith(start, Qt::CaseInsensitive))
            return row;
    }
    return -1;
}

void ColumnComboBox::TakeTypedText(const QString& typed)
{
    // The line edit changes its own string below.
    const QString text = typed; // NOLINT(performance-unnecessary-copy-initialization)
    const int cursor = lineEdit()->cursorPosition();
    const bool completes = mMatching == Matching::Complete && mTypingCharacter && cursor == text.size();
    const int exact = text.isEmpty() ? -1 : findText(text, Qt::MatchFixedString);
    const int row = exact < 0 && completes ? RowStartingWith(text, 0) : exact;
    const QString shown = row >= 0 ? itemText(row) : text;

    Become(row, shown);
    if (mText != shown)
        return; // a handler has put in a text of its own
    lineEdit()->setCursorPosition(cursor);
    if (shown.size() > text.size())
        lineEdit()->setSelection(cursor, static_cast<int>(shown.size()) - cursor);
}

void ColumnComboBox::Display()
{
    if (currentIndex() != mRow)
        setCurrentIndex(mRow);
    if (currentText() != mText)
        setEditText(mText);
}

void ColumnComboBox::Become(int row, const QString& text)
{
    const bool rowChanged = std::exchange(mRow, row) != row;
    const bool textChanged = std::exchange(mText, text) != text;
    Display();
    if (rowChanged || textChanged)
        emit Change();
    if (rowChanged && row >= 0)
        emit Click();
}

} // namespace duzo::controls
