#pragma once

#include <QHeaderView>

#include <map>
#include <optional>
#include <vector>

namespace duzo {

class GridModel;

/// The row of headings of a Grid. It also shares the grid's width out among the columns.
class GridHeader : public QHeaderView {
public:
    struct SortMark {
        int column;
        Qt::SortOrder order;
    };

    GridHeader(QWidget* parent, const GridModel& model);

    const std::optional<SortMark>& Sorting() const { return mSorting; }
    void SetSorting(std::optional<SortMark> sorting);
    /// Marks the column that typing searches or edits.
    void SetActiveColumn(std::optional<int> column);

    /// Works out anew what each column needs, after a change of the columns, rows or font.
    void Measure();
    /// Widens a column, if need be, for a cell that has changed.
    void MakeRoomFor(int row, int column);
    /// Gives spare room to the stretching columns, or takes what is lacking from wide texts.
    void ShareOut(int room);
    void ForgetUserWidths() { mUserWidths.clear(); }
    /// The width at which no column has to give way.
    int WantedWidth() const;

    QSize sizeHint() const override;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int column) const override;
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Need {
        int wanted = 0;
        int least = 0;
    };

    QFont HeadingFont() const;
    Need NeedOf(int column) const;
    int ContentsWidth(int column) const;
    std::vector<int> StretchingColumns() const;
    std::vector<int> WidthsFor(int room) const;
    void KeepUserWidth(int column, int width);

    const GridModel& mModel;
    std::vector<Need> mNeeds;
    std::map<int, int> mUserWidths;
    std::optional<SortMark> mSorting;
    std::optional<int> mActiveColumn;
    int mRoom = 0;
    bool mSharingOut = false;
    bool mFollowingMouse = false;
};

} // namespace duzo
