#pragma once

#include "platform/paper/Typeface.h"

#include <QColor>

#include <deque>
#include <limits>
#include <optional>
#include <vector>

namespace duzo {

enum class CellAlign { Left, Centre, Right };

enum class TableBorder { None, RuleBelow, RuleAbove, EveryCell };

enum class RuleStyle { Solid, Dashed };

struct TableColumn {
    Twips width = 0; ///< The cells' padding included.
    CellAlign align = CellAlign::Left;
};

constexpr TableColumn LeftColumn(Twips width)
{
    return {width, CellAlign::Left};
}

constexpr TableColumn CentredColumn(Twips width)
{
    return {width, CellAlign::Centre};
}

constexpr TableColumn RightColumn(Twips width)
{
    return {width, CellAlign::Right};
}

/// Some columns of a row, counted from 0: all of them (`{}`), one (`2`) or a stretch (`{3, 5}`).
struct ColumnRange {
    ColumnRange() = default;
    ColumnRange(int column) : first(column), last(column) {}
    ColumnRange(int firstColumn, int lastColumn) : first(firstColumn), last(lastColumn) {}

    int first = 0;
    int last = std::numeric_limits<int>::max();
};

struct TableCell {
    QString text;
    CellAlign align = CellAlign::Left;
    int span = 1;
    bool bold = false;            ///< A table drawn in a bold font is bold anyway.
    std::optional<double> points; ///< None: the size of the table's font.
    bool wholeWords = false;      ///< The size is made smaller, as far as needed, for no word to break.
    QColor colour = Qt::black;
    QColor shading; ///< Invalid: none.
};

/// One cell for each column of its table. The settings chain:
/// `document.AddRow({"Total", "", amount}).Span(0, 2).Bold().Align(CellAlign::Right, 0)`.
struct TableRow {
    /// Pads a short row with empty cells; more texts than columns is a programming error.
    TableRow(const QStringList& texts, const std::vector<TableColumn>& columns);

    TableRow& Bold(ColumnRange columns = {});
    TableRow& Align(CellAlign align, ColumnRange columns = {});
    TableRow& FontSize(double points, ColumnRange columns = {});
    TableRow& Colour(const QColor& colour, ColumnRange columns = {});
    /// For a label or title whose font or words the user chose: when the table ends, each of these cells gets
    /// the largest size, up to its own, at which none of its words is wider than its column.
    TableRow& WholeWords(ColumnRange columns = {});
    /// For the titles of the columns: bold, on a grey band, with whole words.
    TableRow& AsTitles();
    /// Lets a cell cover `count` columns, as far as there are any. The texts of the covered cells
    /// are left out; those after them stay in their own columns.
    TableRow& Span(int column, int count);
    /// Lets the first cell cover the whole row.
    TableRow& SpanAll();
    /// For a heading: it is not left alone at the foot of a page.
    TableRow& KeepWithNext();
    TableRow& PageBreakAfter();

    std::vector<TableCell> cells;
    bool keepWithNext = false;
    bool pageBreakAfter = false;
    QByteArray rawRtf; ///< Opens the first cell of the exported row.
};

/// A cell that no span covers, with its edges measured from the left of the table.
struct VisibleCell {
    const TableCell* cell;
    Twips left;
    Twips right;
};

struct Table {
    /// Between a cell's text and its left and right edges.
    static constexpr Twips kSidePadding = 50;
    /// Between a rule above or below the table and the text next to it, besides the padding.
    static constexpr Twips kRuleGap = 30;
    /// The colour of the lines round cells; rules above and below are black.
    static constexpr QRgb kGridColour = 0xFF909090;

    /// Between a cell's text and its top and bottom edges.
    Twips VerticalPadding() const;
    Twips Width() const;
    DocumentFont FontOf(const TableCell& cell) const;
    std::vector<VisibleCell> VisibleCells(const TableRow& row) const;
    /// Gives each cell whose words are to stay whole its size, in the table's font as it now is.
    void FitWholeWords();

    std::vector<TableColumn> columns;
    std::optional<TableRow> header; ///< Repeated on every page.
    std::deque<TableRow> rows;
    DocumentFont font;
    TableBorder border = TableBorder::EveryCell;
    RuleStyle ruleStyle = RuleStyle::Solid;
};

} // namespace duzo
