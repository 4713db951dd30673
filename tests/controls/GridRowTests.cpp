#include "HostedControl.h"

// What both grids do with their rows.

namespace duzo::controls {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GridRows : public HostedGrid, public testing::WithParamInterface<const char*> {};

INSTANTIATE_TEST_SUITE_P(Both, GridRows, testing::Values(kCellwrightProgID, kCellviewProgID),
                         [](const auto& grid) { return QString(grid.param).section(u'.', 1).toStdString(); });

TEST_P(GridRows, TheNewRowLineStaysLast)
{
    HostGrid(GetParam(), {"AllowAdd"});
    EXPECT_EQ(Letters(), "_");
    LoadRows("abc");
    Call(control, "AddItem", "d\tsecond\tthird\tsurplus");
    EXPECT_EQ(Letters(), "abcd_");
    EXPECT_EQ(Text(4, 2), "third");

    Call(control, "Clear");
    EXPECT_EQ(Letters(), "_");
    EXPECT_EQ(Text(0, 1), "Two");
}

TEST_P(GridRows, BadCallsFailAndLeaveTheRows)
{
    HostGrid(GetParam());
    LoadRows("ab");
    const QVariant column = QStringList{"x"};
    EXPECT_THROW(Call(control, "LoadTextArray", QVariantList{"x", "y"}), Failure);
    EXPECT_THROW(Call(control, "LoadTextArray", QVariantList{column, QStringList{"x", "y"}}), Failure);
    EXPECT_THROW(Call(control, "LoadTextArray", QVariantList(4, column)), Failure);
    EXPECT_THROW(Call(control, "SetTextMatrix", 3, 0, "x"), Failure);
    EXPECT_THROW(Text(1, 3), Failure);
    EXPECT_THROW(Let(control, "Row", 3), Failure);
    EXPECT_THROW(Call(control, "DeclareColumns", QVariantList{"One", 900, "Two"}), Failure);
    EXPECT_EQ(Letters(), "ab");
}

TEST_P(GridRows, DraggingPutsARowBelowTheOneItIsDroppedOn)
{
    HostGrid(GetParam(), {"AllowSequencing", "AllowAdd"});
    const std::tuple<int, int, const char*, const char*> drags[] = {
        {2, 4, "acdbe_", "RowMoved(2, 4)"},
        {5, 2, "abecd_", "RowMoved(5, 2)"},
        {3, 0, "cabde_", "RowMoved(3, 0)"}, // on the header
        {1, 6, "bcdea_", "RowMoved(1, 5)"}, // on the new-row line
        {1, 8, "bcdea_", "RowMoved(1, 5)"}, // below the rows
        {3, 3, "abcde_", ""},
        {3, 2, "abcde_", ""},
        {6, 1, "abcde_", ""}, // the new-row line
        {0, 3, "abcde_", ""}, // the header
        {8, 1, "abcde_", ""}, // no row
    };
    for (const auto& [from, to, letters, event] : drags) {
        SCOPED_TRACE(testing::Message() << from << " to " << to);
        LoadRows("abcde");
        StartDrag(from, to);
        Release(to);
        EXPECT_EQ(Letters(), letters);
        EXPECT_EQ(TakeEvents().join(""), event);
    }
}

TEST_P(GridRows, ADraggedRowShowsItsTargetAndKeepsCellsWithTabs)
{
    HostGrid(GetParam(), {"AllowSequencing"});
    LoadRows("abc");
    Call(control, "SetTextMatrix", 1, 1, "x\ty");
    Call(control, "SetTextMatrix", 1, 2, "last");
    const auto* indicator = control->findChild<QWidget*>("box");

    StartDrag(1, 3);
    EXPECT_TRUE(indicator->isVisible());
    EXPECT_EQ(indicator->geometry(), QRect(0, 4 * 21, 480, 9));
    Release(3);
    EXPECT_FALSE(indicator->isVisible());
    EXPECT_EQ(Text(3, 1), "x\ty");
    EXPECT_EQ(Text(3, 2), "last");
}

TEST_P(GridRows, NothingMovesWithoutADragOfItsOwn)
{
    HostGrid(GetParam());
    LoadRows("abcd");
    StartDrag(1, 3);
    Release(3);

    Let(control, "AllowSequencing", true);
    ClickCell(1);
    Let(control, "Row", 4);
    QTest::mouseRelease(control->childAt(Spot(4)), Qt::LeftButton, {}, Spot(4));
    EXPECT_EQ(Letters(), "abcd");

    StartDrag(4, 1);
    LoadRows("xy");
    Release(1);
    EXPECT_EQ(Letters(), "xy");

    Let(control, "AllowAdd", true);
    StartDrag(1, 2);
    Let(control, QByteArray(GetParam()) == kCellviewProgID ? "Rows" : "rows", 1);
    QTest::mouseMove(window.windowHandle(), Spot(3));
    Release(3);
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_P(GridRows, TheDeleteKeyAsksAndSparesTheNewRowLine)
{
    HostGrid(GetParam(), {"AllowDelete", "AllowAdd"});
    LoadRows("abc");
    OnEvent(control, "AboutToDelete", [&](const ControlEvent& event) {
        event.Argument<bool>(1) = Text(event.Argument<int>(0), 0) == "a";
    });
    for (const int line : {4, 1, 2}) {
        ClickCell(line);
        Press(Qt::Key_Delete);
    }
    EXPECT_THAT(TakeEvents(), ElementsAre("AboutToDelete(1, false)", "AboutToDelete(2, false)"));
    EXPECT_EQ(Letters(), "ac_");

    Let(control, "Row", 0);
    Press(Qt::Key_Delete);
    Let(control, "AllowAdd", false);
    ClickCell(2);
    Press(Qt::Key_Delete);
    EXPECT_EQ(Letters(), "ac_");
}

TEST_P(GridRows, TheKeyboardMovesTheCurrentRowAndScrollsToIt)
{
    HostGrid(GetParam());
    LoadRows("abcdefghijklmnopqrst");
    ClickCell(1);
    int moves = 0;
    OnEvent(control, "RowColChange", [&](const ControlEvent&) { ++moves; });
    Press(Qt::Key_Up);
    Press(Qt::Key_Down);
    EXPECT_EQ(moves, 1);

    Press(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(Get(control, "Row"), 20);
    ClickCell(1);
    EXPECT_EQ(Get(control, "Row"), 13);
}

} // namespace
} // namespace duzo::controls
