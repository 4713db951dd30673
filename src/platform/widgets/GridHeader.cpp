#include "platform/widgets/GridHeader.h"

#include "platform/widgets/GridModel.h"
#include "platform/widgets/GridPainter.h"
#include "platform/widgets/GridText.h"

#include <QEvent>
#include <QPainter>
#include <QScopedValueRollback>

#include <algorithm>
#include <numeric>

namespace duzo {
namespace {

/// A text column is not made wider than this to fit its contents, nor narrower to fit the grid.
constexpr int kWidestTextTwips = 5400;
constexpr int kNarrowestTextTwips = 1800;

/// Grows with the width of the cell's text, and is far cheaper to find.
qint64 Bulk(const GridCell& cell)
{
    if (const auto* text = std::get_if<QString>(&cell.Held()))
        return text->size();
    if (const auto* amount = std::get_if<Money>(&cell.Held()))
        return amount->Units() * (amount->Units() < 0 ? -10 : 1);
    if (const auto* number = std::get_if<qint64>(&cell.Held()))
        return *number * (*number < 0 ? -10 : 1);
    if (const auto* moment = std::get_if<DateTime>(&cell.Held()))
        return *moment == DateTime{moment->day} ? 1 : 2;
    return cell.IsEmpty() ? 0 : 1;
}

/// The few rows worth measuring, so that a long list costs little more than a short one.
std::vector<int> BulkiestRows(const GridModel& model, int column)
{
    constexpr int kSample = 24;
    std::vector<std::pair<qint64, int>> bulkiest;
    for (int row = 0, count = model.rowCount(); row < count; ++row) {
        const std::pair entry(Bulk(model.Cell(row, column)), row);
        if (bulkiest.size() == kSample) {
            if (entry.first <= bulkiest.back().first)
                continue;
            bulkiest.pop_back();
        }
        bulkiest.insert(std::ranges::upper_bound(bulkiest, entry, std::greater()), entry);
    }
    std::vector<int> rows;
    for (const auto& entry : bulkiest)
        rows.push_back(entry.second);
    return rows;
}

bool TakesAir(const GridColumn& column)
{
    return !column.hidden && column.kind != ColumnKind::Tick && column.buttons.empty();
}

} // namespace

GridHeader::GridHeader(QWidget* parent, const GridModel& model)
    : QHeaderView(Qt::Horizontal, parent), mModel(model)
{
    setSectionsClickable(true);
    setMinimumSectionSize(GridMetrics(font()).RowHeight());
    connect(this, &QHeaderView::sectionResized, this, [this](int column, int, int width) {
        if (mFollowingMouse && !mSharingOut)
            KeepUserWidth(column, width);
    });
}

void GridHeader::SetSorting(std::optional<SortMark> sorting)
{
    mSorting = sorting;
    viewport()->update();
}

void GridHeader::SetActiveColumn(std::optional<int> column)
{
    mActiveColumn = column;
    viewport()->update();
}

void GridHeader::Measure()
{
    mNeeds.clear();
    for (int column = 0; column < mModel.columnCount(); ++column) {
        mNeeds.push_back(NeedOf(column));
        // A column that was narrowed before it got its buttons could not be widened again.
        if (!mModel.ColumnAt(column).buttons.empty())
            mUserWidths.erase(column);
    }
    ShareOut(mRoom);
}

void GridHeader::MakeRoomFor(int row, int column)
{
    const GridColumn& design = mModel.ColumnAt(column);
    if (design.hidden || design.kind == ColumnKind::Text)
        return;
    const int width = GridMetrics(font()).CellWidth(design, mModel.Cell(row, column));
    Need& need = mNeeds.at(column);
    if (width <= need.least)
        return;
    need = {.wanted = std::max(need.wanted, width), .least = width};
    ShareOut(mRoom);
}

GridHeader::Need GridHeader::NeedOf(int column) const
{
    const GridColumn& design = mModel.ColumnAt(column);
    if (design.hidden)
        return {};
    const GridMetrics metrics(font());
    const int heading = QFontMetrics(HeadingFont()).horizontalAdvance(design.heading) +
                        metrics.Padding() * 3 / 2 + metrics.MarkWidth();
    const int hint = design.buttons.empty() ? metrics.FromTwips(design.width) : 0;

    // Only a text may be cut short: half an amount or half a date would mislead.
    if (design.kind != ColumnKind::Text || !design.buttons.empty()) {
        const int whole = std::max({heading, ContentsWidth(column), minimumSectionSize()});
        return {.wanted = std::max(hint, whole), .least = whole};
    }
    const int contents = std::min(ContentsWidth(column), metrics.FromTwips(kWidestTextTwips));
    const int bare = std::max(heading, minimumSectionSize());
    const int wanted = std::max({bare, hint, contents});
    if (design.whole)
        return {.wanted = wanted, .least = wanted};
    return {.wanted = wanted,
            .least = std::max(bare, std::min(contents, metrics.FromTwips(kNarrowestTextTwips)))};
}

int GridHeader::ContentsWidth(int column) const
{
    const GridMetrics metrics(font());
    const GridColumn& design = mModel.ColumnAt(column);
    int width = metrics.CellWidth(design, {});
    if (!design.buttons.empty() || design.kind == ColumnKind::Tick)
        return width;
    for (const GridChoice& choice : design.choices)
        width = std::max(width, metrics.CellWidth(design, choice.value));
    for (const int row : BulkiestRows(mModel, column))
        width = std::max(width, metrics.CellWidth(design, mModel.Cell(row, column)));
    return width;
}

int GridHeader::WantedWidth() const
{
    return std::accumulate(mNeeds.begin(), mNeeds.end(), 0,
                           [](int sum, const Need& need) { return sum + need.wanted; });
}

void GridHeader::ShareOut(int room)
{
    mRoom = room;
    if (mSharingOut || std::ssize(mNeeds) != count())
        return;
    const QScopedValueRollback sharing(mSharingOut, true);
    const std::vector<int> widths = WidthsFor(room);
    for (int column = 0; column < count(); ++column) {
        const GridColumn& design = mModel.ColumnAt(column);
        setSectionHidden(column, design.hidden);
        setSectionResizeMode(column, design.buttons.empty() ? Interactive : Fixed);
        if (!design.hidden)
            resizeSection(column, widths[column]);
    }
}

std::vector<int> GridHeader::WidthsFor(int room) const
{
    std::vector<Need> needs = mNeeds;
    int spare = room;
    int slack = 0;
    for (int column = 0; column < count(); ++column) {
        Need& need = needs[column];
        if (mUserWidths.contains(column) && !mModel.ColumnAt(column).hidden)
            need.wanted = need.least = mUserWidths.at(column);
        spare -= need.wanted;
        slack += need.wanted - need.least;
    }

    std::vector<int> widths;
    int lacking = std::clamp(-spare, 0, slack);
    for (const Need& need : needs) {
        const int own = need.wanted - need.least;
        const int given = own > 0 ? lacking * own / slack : 0;
        widths.push_back(need.wanted - given);
        lacking -= given;
        slack -= own;
    }

    // Every column gets some air before the stretching ones take the rest.
    const int air = std::clamp(spare / std::max(2 * count(), 1), 0, 2 * GridMetrics(font()).RowHeight());
    for (int column = 0; column < count(); ++column) {
        if (TakesAir(mModel.ColumnAt(column)) && !mUserWidths.contains(column)) {
            widths[column] += air;
            spare -= air;
        }
    }

    const std::vector<int> stretching = StretchingColumns();
    for (int left = static_cast<int>(stretching.size()); const int column : stretching) {
        const int share = std::max(spare, 0) / left--;
        widths[column] += share;
        spare -= share;
    }
    return widths;
}

std::vector<int> GridHeader::StretchingColumns() const
{
    std::vector<int> stretching;
    std::optional<int> last;
    for (int column = 0; column < count(); ++column) {
        const GridColumn& design = mModel.ColumnAt(column);
        if (design.hidden)
            continue;
        last = column;
        if (design.stretch && !mUserWidths.contains(column))
            stretching.push_back(column);
    }
    if (stretching.empty() && last)
        stretching.push_back(*last);
    return stretching;
}

// The columns to the left are held too, or the edge being dragged would run from the mouse.
void GridHeader::KeepUserWidth(int column, int width)
{
    for (int left = 0; left < column; ++left) {
        if (!isSectionHidden(left) && mModel.ColumnAt(left).buttons.empty())
            mUserWidths[left] = sectionSize(left);
    }
    mUserWidths[column] = width;
}

QFont GridHeader::HeadingFont() const
{
    QFont heading = font();
    heading.setWeight(QFont::DemiBold);
    return heading;
}

QSize GridHeader::sizeHint() const
{
    return {length(), GridMetrics(font()).RowHeight() + 2};
}

bool GridHeader::viewportEvent(QEvent* event)
{
    const bool mayResize = event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonDblClick;
    const QScopedValueRollback following(mFollowingMouse, mayResize);
    return QHeaderView::viewportEvent(event);
}

void GridHeader::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(viewport());
        const QColor base = palette().base().color();
        const QColor ink = palette().text().color();
        painter.fillRect(rect(), MixColours(base, ink, 0.04F));
        painter.fillRect(0, height() - 1, width(), 1, MixColours(base, ink, 0.2F));
    }
    QHeaderView::paintEvent(event);
}

void GridHeader::paintSection(QPainter* painter, const QRect& rect, int column) const
{
    const GridMetrics metrics(font());
    const GridColumn& design = mModel.ColumnAt(column);
    const QColor base = palette().base().color();
    const QColor accent = palette().color(QPalette::Active, QPalette::Highlight);
    const QColor ink = MixColours(base, palette().text().color(), 0.8F);

    if (rect.right() < width() - 1) {
        painter->fillRect(rect.right(), rect.top() + rect.height() / 4, 1, rect.height() / 2,
                          MixColours(base, ink, 0.2F));
    }
    if (column == mActiveColumn)
        painter->fillRect(rect.left(), rect.bottom() - 1, rect.width(), 2, accent);

    const Qt::Alignment alignment = ColumnAlignment(design);
    const QRect room = rect.adjusted(metrics.Padding(), 0, -metrics.Padding(), -1);
    painter->setFont(HeadingFont());
    painter->setPen(ink);
    QRect drawn;
    painter->drawText(room, alignment | Qt::AlignVCenter,
                      painter->fontMetrics().elidedText(design.heading, Qt::ElideRight, room.width()),
                      &drawn);

    if (mSorting && mSorting->column == column) {
        const int mark = metrics.MarkWidth();
        const int beside = alignment == Qt::AlignRight ? drawn.left() - mark - 2 : drawn.right() + 3;
        const int left = std::max(rect.left(), std::min(beside, rect.right() - mark));
        PaintChevron(*painter, {left, room.top(), mark, room.height()},
                     mSorting->order == Qt::AscendingOrder ? Qt::UpArrow : Qt::DownArrow, accent);
    }
}

} // namespace duzo
