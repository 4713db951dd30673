#include "platform/paper/Table.h"

#include <algorithm>
#include <span>
#include <stdexcept>

namespace duzo {

namespace {

std::span<TableCell> CellsIn(std::vector<TableCell>& cells, ColumnRange columns)
{
    const int count = static_cast<int>(cells.size());
    const int first = std::clamp(columns.first, 0, count);
    const int last = std::clamp(columns.last, first - 1, count - 1);
    return {cells.begin() + first, cells.begin() + (last + 1)};
}

} // namespace

TableRow::TableRow(const QStringList& texts, const std::vector<TableColumn>& columns) : cells(columns.size())
{
    if (std::ssize(texts) > std::ssize(columns))
        throw std::logic_error("A row has more cells than its table has columns.");
    for (std::size_t column = 0; column < cells.size(); ++column) {
        cells[column].text = texts.value(static_cast<qsizetype>(column));
        cells[column].align = columns[column].align;
    }
}

TableRow& TableRow::Bold(ColumnRange columns)
{
    for (TableCell& cell : CellsIn(cells, columns))
        cell.bold = true;
    return *this;
}

TableRow& TableRow::Align(CellAlign align, ColumnRange columns)
{
    for (TableCell& cell : CellsIn(cells, columns))
        cell.align = align;
    return *this;
}

TableRow& TableRow::FontSize(double points, ColumnRange columns)
{
    for (TableCell& cell : CellsIn(cells, columns))
        cell.points = points;
    return *this;
}

TableRow& TableRow::Colour(const QColor& colour, ColumnRange columns)
{
    for (TableCell& cell : CellsIn(cells, columns))
        cell.colour = colour;
    return *this;
}

TableRow& TableRow::WholeWords(ColumnRange columns)
{
    for (TableCell& cell : CellsIn(cells, columns))
        cell.wholeWords = true;
    return *this;
}

TableRow& TableRow::AsTitles()
{
    constexpr QColor kBand(0xEE, 0xEE, 0xEE);
    for (TableCell& cell : cells)
        cell.shading = kBand;
    return Bold().WholeWords();
}

TableRow& TableRow::Span(int column, int count)
{
    for (TableCell& cell : CellsIn(cells, column))
        cell.span = std::clamp(count, 1, static_cast<int>(cells.size()) - column);
    return *this;
}

TableRow& TableRow::SpanAll()
{
    return Span(0, static_cast<int>(cells.size()));
}

TableRow& TableRow::KeepWithNext()
{
    keepWithNext = true;
    return *this;
}

TableRow& TableRow::PageBreakAfter()
{
    pageBreakAfter = true;
    return *this;
}

Twips Table::VerticalPadding() const
{
    return border == TableBorder::EveryCell ? 35 : 10;
}

Twips Table::Width() const
{
    Twips width = 0;
    for (const TableColumn& column : columns)
        width += column.width;
    return width;
}

DocumentFont Table::FontOf(const TableCell& cell) const
{
    return {font.name, cell.points.value_or(font.points), font.bold || cell.bold, font.italic};
}

void Table::FitWholeWords()
{
    const auto fit = [this](TableRow& row) {
        for (const VisibleCell& visible : VisibleCells(row)) {
            if (!visible.cell->wholeWords)
                continue;
            TableCell& cell = row.cells[static_cast<std::size_t>(visible.cell - row.cells.data())];
            cell.points =
                PointsToFit(FontOf(cell), cell.text, visible.right - visible.left - 2 * kSidePadding);
        }
    };
    if (header)
        fit(*header);
    for (TableRow& row : rows)
        fit(row);
}

std::vector<VisibleCell> Table::VisibleCells(const TableRow& row) const
{
    std::vector<VisibleCell> visible;
    visible.reserve(row.cells.size());
    Twips edge = 0;
    for (std::size_t column = 0; column < row.cells.size();) {
        const TableCell& cell = row.cells[column];
        const Twips left = edge;
        for (int covered = 0; covered < cell.span; ++covered)
            edge += columns[column++].width;
        visible.push_back({&cell, left, edge});
    }
    return visible;
}

} // namespace duzo
