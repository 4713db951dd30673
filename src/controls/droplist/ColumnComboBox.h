#pragma once

#include <QComboBox>

#include <optional>
#include <vector>

class QStandardItemModel;
class QTreeView;

namespace duzo::controls {

/// An editable combo box whose list has several columns. Its text is that of the first column
/// that is not hidden. Filling the list selects nothing, and the text need not be in the list.
class ColumnComboBox : public QComboBox {
    Q_OBJECT

public:
    /// What typing does.
    enum class Matching {
        FirstLetter, ///< each letter steps through the rows that start with it
        Complete,    ///< the rest of the first row that starts with the text is filled in
        None,
    };

    /// The column count that shows as many columns as the list holds.
    static constexpr int kAllColumns = -1;

    explicit ColumnComboBox(QWidget* parent);

    /// Null for a cell that was never written.
    QVariant Cell(int row, int column) const;
    void SetCell(int row, int column, const QString& text);
    void InsertRow(int row, const QString& text);
    void RemoveRow(int row);
    void RemoveAllRows();

    /// -1 when no row is selected.
    int SelectedRow() const { return mRow; }
    void SelectRow(int row);

    QString Text() const { return mText; }
    /// Also selects the row that has this text, or none.
    void SetText(const QString& text);

    int ShownColumns() const { return mShownColumns; }
    void SetShownColumns(int columns);
    /// In pixels. A width of 0 hides its column, and those without a width share what is left.
    void SetColumnWidths(std::vector<std::optional<int>> widths);
    /// In pixels; with 0 the list is as wide as the box.
    void SetListWidth(int width) { mListWidth = width; }

    Matching MatchEntry() const { return mMatching; }
    void SetMatchEntry(Matching matching) { mMatching = matching; }

    /// When set, leaving the box takes back a typed text that is not in the list.
    bool MatchRequired() const { return mMatchRequired; }
    void SetMatchRequired(bool required) { mMatchRequired = required; }

    void showPopup() override;

signals:
    void Change();
    /// A row has become the selected one.
    void Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void CheckRow(int row) const;
    void CheckCell(int row, int column) const;
    void ArrangeColumns();
    std::optional<int> WidthOf(int column) const;
    int RowStartingWith(const QString& start, int firstRow) const;
    void TakeTypedText(const QString& typed);
    void Display();
    void Become(int row, const QString& text);

    QStandardItemModel* mList;
    QTreeView* mListView;
    std::vector<std::optional<int>> mColumnWidths;
    int mShownColumns = 1;
    int mListWidth = 0;
    Matching mMatching = Matching::Complete;
    bool mMatchRequired = false;

    // QComboBox selects rows of its own accord as the list changes, so the truth is kept here.
    int mRow = -1;
    QString mText;
    QString mTextOnEntry;
    bool mTypingCharacter = false;
};

} // namespace duzo::controls
