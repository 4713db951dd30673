#include "platform/paper/TableLayout.h"

#include <algorithm>
#include <span>

namespace duzo {

namespace {

/// A cell with those of its lines that are still to be put on a page.
struct WrappedCell : VisibleCell {
    const Typeface* typeface;
    std::vector<TextLine> lines;
};

struct WrappedRow {
    const TableRow* row;
    std::vector<WrappedCell> cells;
};

Twips TextLeft(const WrappedCell& cell, const TextLine& line)
{
    switch (cell.cell->align) {
    case CellAlign::Centre:
        return (cell.left + cell.right - line.width) / 2;
    case CellAlign::Right:
        return cell.right - Table::kSidePadding - line.width;
    case CellAlign::Left:
        break;
    }
    return cell.left + Table::kSidePadding;
}

class TableLayout {
public:
    TableLayout(const Table& table, PageFlow& flow) : mTable(table), mFlow(flow)
    {
        if (table.header)
            mHeader = Wrap(*table.header);
    }

    void Run()
    {
        std::vector<WrappedRow> rows;
        rows.reserve(mTable.rows.size());
        for (const TableRow& row : mTable.rows)
            rows.push_back(Wrap(row));

        if (rows.empty() && mHeader)
            MakeRoom(0);
        for (std::size_t index = 0; index < rows.size(); ++index) {
            const bool ruleBelow = index + 1 == rows.size() && mTable.border == TableBorder::RuleBelow;
            MakeRoom(HeightNeeded(std::span(rows).subspan(index)) + (ruleBelow ? Table::kRuleGap : 0));
            PutInSlices(rows[index]);
            if (ruleBelow) {
                mFlow.Advance(Table::kRuleGap);
                mFlow.PutRule(mTable.Width(), mTable.ruleStyle);
            }
            if (rows[index].row->pageBreakAfter)
                NewPage();
        }
    }

private:
    const Typeface& TypeOf(const DocumentFont& font)
    {
        for (const auto& [known, typeface] : mTypefaces)
            if (known == font)
                return typeface;
        return mTypefaces.emplace_back(font, Typeface(font)).second;
    }

    WrappedRow Wrap(const TableRow& row)
    {
        WrappedRow wrapped{&row, {}};
        wrapped.cells.reserve(row.cells.size());
        for (const VisibleCell& visible : mTable.VisibleCells(row)) {
            const Typeface& typeface = TypeOf(mTable.FontOf(*visible.cell));
            const Twips width = visible.right - visible.left - 2 * Table::kSidePadding;
            wrapped.cells.push_back({visible, &typeface, typeface.Wrap(visible.cell->text, width)});
        }
        return wrapped;
    }

    Twips Height(const WrappedRow& row, qsizetype mostLines = std::numeric_limits<int>::max()) const
    {
        Twips height = 0;
        for (const WrappedCell& cell : row.cells) {
            const auto lines = std::min<qsizetype>(std::ssize(cell.lines), mostLines);
            height = std::max(height, static_cast<int>(lines) * cell.typeface->LineHeight());
        }
        return height + 2 * mTable.VerticalPadding();
    }

    Twips HeaderHeight() const { return mHeader ? Height(*mHeader) : 0; }

    /// The room that the first of `rows` needs to start on this page, with the rows kept with it.
    Twips HeightNeeded(std::span<const WrappedRow> rows) const
    {
        const Twips wholePage = mFlow.Height() - HeaderHeight();
        Twips needed = 0;
        for (const WrappedRow& row : rows) {
            const Twips height = Height(row) > wholePage ? Height(row, 1) : Height(row);
            if (needed > 0 && needed + height > wholePage)
                break;
            needed += height;
            if (!row.row->keepWithNext || row.row->pageBreakAfter)
                break;
        }
        return needed;
    }

    void NewPage()
    {
        mFlow.NewPage();
        mBegunOnPage = false;
    }

    /// Finds a place for a row, under the top line and header that the table has on every page.
    void MakeRoom(Twips height)
    {
        const bool ruleAbove = mTable.border == TableBorder::RuleAbove && !mBegun;
        if (mFlow.MakeRoom(height + (mBegunOnPage ? 0 : HeaderHeight()) + (ruleAbove ? Table::kRuleGap : 0)))
            mBegunOnPage = false;
        if (mBegunOnPage)
            return;

        if (mTable.border == TableBorder::EveryCell) {
            mFlow.PutRule(mTable.Width(), mTable.ruleStyle, Table::kGridColour);
        } else if (ruleAbove) {
            mFlow.PutRule(mTable.Width(), mTable.ruleStyle);
            mFlow.Advance(Table::kRuleGap);
        }
        if (mHeader)
            Put(*mHeader);
        mBegun = mBegunOnPage = true;
    }

    void PutInSlices(WrappedRow& row)
    {
        while (Height(row) > mFlow.Room() && Height(row) > Height(row, 1)) {
            Put(TakeSlice(row));
            NewPage();
            MakeRoom(0);
        }
        Put(row);
    }

    /// Takes as many lines off each cell as this page still holds, and at least one.
    WrappedRow TakeSlice(WrappedRow& row) const
    {
        const Twips room = mFlow.Room() - 2 * mTable.VerticalPadding();
        WrappedRow slice = row;
        for (std::size_t index = 0; index < row.cells.size(); ++index) {
            std::vector<TextLine>& rest = row.cells[index].lines;
            const int fitting = std::max(1, room / row.cells[index].typeface->LineHeight());
            const auto taken = std::min<std::ptrdiff_t>(fitting, std::ssize(rest));
            slice.cells[index].lines.resize(static_cast<std::size_t>(taken));
            rest.erase(rest.begin(), rest.begin() + taken);
        }
        return slice;
    }

    void Put(const WrappedRow& row)
    {
        const Twips height = Height(row);
        for (const WrappedCell& cell : row.cells)
            Put(cell, height);
        if (mTable.border == TableBorder::EveryCell) {
            PutUpright(0, height);
            for (const WrappedCell& cell : row.cells)
                PutUpright(cell.right, height);
        }
        mFlow.Advance(height);
        if (mTable.border == TableBorder::EveryCell)
            mFlow.PutRule(mTable.Width(), mTable.ruleStyle, Table::kGridColour);
    }

    void Put(const WrappedCell& cell, Twips height)
    {
        const QRect area(mFlow.Left() + cell.left, mFlow.Position(), cell.right - cell.left, height);
        if (cell.cell->shading.isValid())
            mFlow.CurrentPage().shadings.push_back({area, cell.cell->shading});

        Twips top = area.top() + mTable.VerticalPadding();
        for (const TextLine& line : cell.lines) {
            mFlow.PutText({mFlow.Left() + TextLeft(cell, line), top}, line.text, *cell.typeface,
                          cell.cell->colour);
            top += cell.typeface->LineHeight();
        }
    }

    void PutUpright(Twips offset, Twips height)
    {
        const QPoint top(mFlow.Left() + offset, mFlow.Position());
        mFlow.CurrentPage().lines.push_back(
            {QLine(top, top + QPoint(0, height)), mTable.ruleStyle, Table::kGridColour});
    }

    const Table& mTable;
    PageFlow& mFlow;
    std::deque<std::pair<DocumentFont, Typeface>> mTypefaces;
    std::optional<WrappedRow> mHeader;
    bool mBegun = false;
    bool mBegunOnPage = false;
};

} // namespace

void LayOutTable(const Table& table, PageFlow& flow)
{
    TableLayout(table, flow).Run();
}

} // namespace duzo
