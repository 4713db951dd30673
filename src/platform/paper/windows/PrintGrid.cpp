#include "platform/paper/windows/PrintGrid.h"

#include "platform/paper/windows/Printing.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridText.h"

#include <algorithm>
#include <numeric>

namespace duzo {

namespace {

QString TextOf(const Grid& grid, int row, int column)
{
    if (grid.ColumnAt(column).kind == ColumnKind::Tick)
        return grid.Value<bool>(row, column) ? "X" : "";
    return grid.Text(row, column);
}

CellAlign AlignOf(Qt::Alignment alignment)
{
    if (alignment & Qt::AlignHCenter)
        return CellAlign::Centre;
    return alignment & Qt::AlignRight ? CellAlign::Right : CellAlign::Left;
}

/// Buttons mean nothing on paper.
std::vector<int> PrintedColumns(const Grid& grid)
{
    std::vector<int> columns = grid.ShownColumns();
    std::erase_if(columns, [&](int column) { return !grid.ColumnAt(column).buttons.empty(); });
    return columns;
}

Twips WidthNeeded(const QString& text, const Typeface& typeface)
{
    Twips width = 0;
    for (const QString& line : PrintableLines(text))
        width = std::max(width, typeface.Width(line));
    return width + 2 * Table::kSidePadding;
}

Twips TotalWidth(const std::vector<TableColumn>& columns)
{
    return std::transform_reduce(columns.begin(), columns.end(), 0, std::plus(),
                                 std::mem_fn(&TableColumn::width));
}

/// Spare room is shared out in proportion. Missing room comes off the widest columns, whose texts wrap
/// best, so that dates and amounts stay on one line.
std::vector<TableColumn> FittedTo(Twips width, std::vector<TableColumn> columns)
{
    constexpr Twips kStep = 20;
    while (TotalWidth(columns) > width)
        std::ranges::max_element(columns, {}, &TableColumn::width)->width -= kStep;
    const Twips used = TotalWidth(columns);
    for (TableColumn& column : columns)
        column.width = column.width * width / used;
    return columns;
}

/// Each as wide as its longest text.
std::vector<TableColumn> NaturalColumns(const Grid& grid, const std::vector<int>& printed)
{
    const Typeface plain(DocumentFont{});
    const Typeface bold(DocumentFont{.bold = true});
    std::vector<TableColumn> columns;
    for (const int column : printed) {
        Twips width = WidthNeeded(grid.ColumnAt(column).heading, bold);
        for (int row = 0; row < grid.RowCount(); ++row)
            width = std::max(width, WidthNeeded(TextOf(grid, row, column), plain));
        columns.push_back({width, AlignOf(ColumnAlignment(grid.ColumnAt(column)))});
    }
    return columns;
}

TableCell CellOf(const Grid& grid, int row, int column)
{
    const QColor shading = grid.RowAt(row).cellColours.value(column, grid.RowAt(row).colour);
    const bool dark = shading.isValid() && qGray(shading.rgb()) < 128;
    return {.text = TextOf(grid, row, column),
            .align = AlignOf(CellAlignment(grid.ColumnAt(column), grid.Cell(row, column))),
            .colour = dark ? Qt::white : Qt::black,
            .shading = shading};
}

void AddRows(Document& document, const Grid& grid, const std::vector<int>& printed)
{
    QStringList headings;
    for (const int column : printed)
        headings << grid.ColumnAt(column).heading;
    document.SetHeaderRow(headings).AsTitles();
    for (int row = 0; row < grid.RowCount(); ++row)
        std::ranges::transform(printed, document.AddRow().cells.begin(),
                               [&](int column) { return CellOf(grid, row, column); });
}

} // namespace

void PrintGrid(const Grid& grid, const QString& title, PrinterChoice printer)
{
    const std::vector<int> printed = PrintedColumns(grid);
    const std::vector<TableColumn> columns = NaturalColumns(grid, printed);
    const QPageSize::PageSizeId paper = DefaultPrinterPaper();
    const bool upright = TotalWidth(columns) <= Document(paper).PrintableWidth();

    Document document(paper, upright ? QPageLayout::Portrait : QPageLayout::Landscape);
    document.SetFont({.points = 11, .bold = true});
    document.AddParagraph(title);
    document.MoveDown(0.1_in);
    document.SetFont({});
    document.StartTable(FittedTo(document.PrintableWidth(), columns));
    AddRows(document, grid, printed);
    document.EndTable();
    PrintDocument(document, title, printer);
}

} // namespace duzo
