#include "platform/paper/windows/PrintGrid.h"

#include "platform/paper/windows/Printing.h"

#include <QHeaderView>
#include <QTableView>

#include <algorithm>
#include <numeric>

namespace duzo {

namespace {

constexpr QColor kHeadingShade(0xE8, 0xE8, 0xE8);

/// The model's numbers of the rows or columns that are not hidden, in the order shown.
std::vector<int> ShownSections(const QHeaderView& header)
{
    std::vector<int> sections;
    for (int place = 0; place < header.count(); ++place)
        if (!header.isSectionHidden(header.logicalIndex(place)))
            sections.push_back(header.logicalIndex(place));
    return sections;
}

QString TextOf(const QModelIndex& cell)
{
    if (cell.data(Qt::CheckStateRole).toInt() == Qt::Checked)
        return QStringLiteral("X");
    return cell.data().toString();
}

CellAlign AlignOf(const QModelIndex& cell)
{
    const int flags = cell.data(Qt::TextAlignmentRole).toInt();
    if (flags & Qt::AlignHCenter || cell.data(Qt::CheckStateRole).isValid())
        return CellAlign::Centre;
    return flags & Qt::AlignRight ? CellAlign::Right : CellAlign::Left;
}

void CopyColours(const QModelIndex& from, TableCell& to)
{
    if (const QVariant shading = from.data(Qt::BackgroundRole); shading.isValid())
        to.shading = shading.value<QBrush>().color();
    if (const QVariant colour = from.data(Qt::ForegroundRole); colour.isValid())
        to.colour = colour.value<QBrush>().color();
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

/// Spare room is shared out evenly. Missing room comes off the widest columns, whose texts wrap
/// best, so that dates and amounts stay on one line.
std::vector<TableColumn> FittedTo(Twips width, std::vector<TableColumn> columns)
{
    constexpr Twips kStep = 20;
    while (TotalWidth(columns) > width)
        std::ranges::max_element(columns, {}, &TableColumn::width)->width -= kStep;
    const Twips spare = width - TotalWidth(columns);
    for (TableColumn& column : columns)
        column.width += spare / static_cast<int>(columns.size());
    return columns;
}

class GridPrint {
public:
    explicit GridPrint(const QTableView& grid)
        : mModel(*grid.model()), mRows(ShownSections(*grid.verticalHeader())),
          mColumns(ShownSections(*grid.horizontalHeader()))
    {}

    Document Draw(const QString& title, QPageSize::PageSizeId paper) const
    {
        const std::vector<TableColumn> columns = NaturalColumns();
        const bool upright = TotalWidth(columns) <= Document(paper).PrintableWidth();
        Document document(paper, upright ? QPageLayout::Portrait : QPageLayout::Landscape);
        document.SetFont({.points = 11, .bold = true});
        document.AddParagraph(title);
        document.MoveDown(0.1_in);

        document.SetFont({});
        document.StartTable(FittedTo(document.PrintableWidth(), columns));
        QStringList headings;
        for (const int column : mColumns)
            headings << Heading(column);
        document.SetHeaderRow(headings).Bold().Shade(kHeadingShade);
        for (const int row : mRows)
            CopyRow(row, document.AddRow());
        document.EndTable();
        return document;
    }

private:
    QString Heading(int column) const { return mModel.headerData(column, Qt::Horizontal).toString(); }

    /// Each as wide as its longest text.
    std::vector<TableColumn> NaturalColumns() const
    {
        const Typeface plain(DocumentFont{});
        const Typeface bold(DocumentFont{.bold = true});
        std::vector<TableColumn> columns;
        for (const int column : mColumns) {
            Twips width = WidthNeeded(Heading(column), bold);
            for (const int row : mRows)
                width = std::max(width, WidthNeeded(TextOf(mModel.index(row, column)), plain));
            columns.push_back({width, AlignOf(mModel.index(0, column))});
        }
        return columns;
    }

    void CopyRow(int row, TableRow& printed) const
    {
        for (std::size_t place = 0; place < mColumns.size(); ++place) {
            const QModelIndex cell = mModel.index(row, mColumns[place]);
            printed.cells[place].text = TextOf(cell);
            CopyColours(cell, printed.cells[place]);
        }
    }

    const QAbstractItemModel& mModel;
    std::vector<int> mRows;
    std::vector<int> mColumns;
};

} // namespace

void PrintGrid(const QTableView& grid, const QString& title)
{
    PrintDocument(GridPrint(grid).Draw(title, DefaultPrinterPaper()), title);
}

} // namespace duzo
