#include "GridFixture.h"

#include <QHeaderView>
#include <QScrollBar>

namespace duzo {
namespace {

using testing::ElementsAre;

TEST_F(GridTest, ShowsEachValueInItsFormAndGivesItBackTyped)
{
    EXPECT_EQ(grid.Text(2, colPrice), "-$20.00");
    EXPECT_EQ(grid.Text(0, colDay), "01/02/2025");
    EXPECT_TRUE(grid.Text(2, colDay).startsWith("15/01/2025 9:30"));
    EXPECT_EQ(grid.Text(3, colPrice) + grid.Text(3, colDay), "");
    EXPECT_EQ(grid.Text(1, colWho), "Al");
    EXPECT_EQ(grid.Text(2, colWho), "99");

    EXPECT_EQ(grid.Value<Money>(1, colPrice), 100_dollars);
    EXPECT_EQ(grid.Value<QDate>(2, colDay), Day("2025-01-15"));
    EXPECT_EQ(grid.Value<ItemID>(1, colWho), ItemID(8));
    EXPECT_EQ(grid.Cell(3, colPrice).As<Money>(), std::nullopt);
}

TEST_F(GridTest, NoRowIsCurrentUntilOneIsChosenAndEachChangeIsToldOnce)
{
    std::vector<int> told;
    grid.CurrentRowChanged.Connect([&] { told.push_back(grid.CurrentKey<int>().value_or(0)); });
    ASSERT_TRUE(grid.hasFocus());
    EXPECT_EQ(grid.CurrentRow(), std::nullopt);

    Click(1, colName);
    Click(1, colName);
    Press(Qt::Key_Right);
    Press(Qt::Key_Down);
    EXPECT_TRUE(grid.SelectKey(ItemID(1)));
    EXPECT_FALSE(grid.Select(4));
    grid.RemoveRow(0);
    Press(Qt::Key_End);
    Load();
    ClickAt({20, grid.viewport()->height() - 3});

    EXPECT_THAT(told, ElementsAre(2, 3, 1, 0, 4, 0));
    EXPECT_THAT(log, ElementsAre("click", "click"));
}

TEST_F(GridTest, DoubleClickAndEnterOpenTheRowAndTabLeaves)
{
    grid.DblClick.Connect([&] { log << "open " + Name(*grid.CurrentRow()); });
    Press(Qt::Key_Return);
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, Middle(1, colName));
    Press(Qt::Key_Down);
    Press(Qt::Key_Return);
    Press(Qt::Key_Tab);

    EXPECT_THAT(log.filter("open"), ElementsAre("open ng", "open unit 9"));
    EXPECT_TRUE(cmdClose->hasFocus());
}

TEST_F(GridTest, SortsByValueAndCarriesAllThatBelongsToARow)
{
    grid.Select(1);
    const std::vector<std::pair<int, std::vector<int>>> clicks{
        {colName, {4, 2, 3, 1}}, {colName, {1, 3, 2, 4}}, {colPrice, {4, 3, 1, 2}},
        {colDay, {4, 2, 3, 1}},  {colWho, {3, 2, 4, 1}},  {colTick, {3, 4, 1, 2}},
    };
    for (const auto& [column, keys] : clicks) {
        ClickHeading(column);
        EXPECT_EQ(grid.Keys<int>(), keys) << "column " << column;
    }
    EXPECT_EQ(grid.CurrentKey<ItemID>(), ItemID(2));
    EXPECT_THAT(grid.TickedKeys<ItemID>(), ElementsAre(ItemID(2)));
    EXPECT_EQ(grid.Text(3, colSecret), "b");
    EXPECT_EQ(grid.RowAt(3).colour, Qt::red);

    grid.SetSortable(false);
    ClickHeading(colName);
    EXPECT_THAT(grid.Keys<int>(), ElementsAre(3, 4, 1, 2));
}

TEST_F(GridTest, TypingFindsARowAndIsForgottenAfterAPause)
{
    Type("n");
    EXPECT_EQ(grid.CurrentRow(), 1);
    Type("Ax");
    EXPECT_EQ(grid.CurrentRow(), 3);
    QTest::qWait(2100);
    Type("unit 9");
    EXPECT_EQ(grid.CurrentRow(), 2);
    EXPECT_THAT(grid.TickedRows(), ElementsAre(1));
}

TEST_F(GridTest, ARowIsMovedByDraggingOrByKeyButNotByAClick)
{
    grid.RowMoved.Connect([&](int from, int to) { log << QString("moved %1 %2").arg(from).arg(to); });
    const auto drag = [&](int row, QPoint to, bool escape = false) {
        QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, Middle(row, colName));
        QTest::mouseMove(grid.viewport(), Middle(row, colName) + QPoint(0, 30));
        QTest::mouseMove(grid.viewport(), to);
        if (escape)
            Press(Qt::Key_Escape);
        QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, to);
    };
    drag(2, Middle(0, colName));
    EXPECT_THAT(grid.Keys<int>(), ElementsAre(1, 2, 3, 4));

    grid.SetRowsMovable(true);
    drag(2, Middle(0, colName));
    drag(1, {20, 1000});
    drag(1, Middle(1, colName));
    drag(3, Middle(0, colName), true);
    Press(Qt::Key_Up, Qt::ControlModifier);
    Click(0, colName);
    Press(Qt::Key_Up, Qt::ControlModifier);

    EXPECT_THAT(log, ElementsAre("moved 2 0", "moved 1 3", "moved 3 2", "click"));
    EXPECT_THAT(grid.Keys<int>(), ElementsAre(3, 2, 1, 4));
}

TEST_F(GridTest, AButtonActsOnItsOwnRowWhereverTheGridIsScrolledTo)
{
    LoadMany(500);
    grid.ButtonClick.Connect([&](int, const QString&) { LoadMany(500); });
    grid.Select(300);
    const int top = grid.verticalScrollBar()->value();

    ClickAt(grid.ButtonRect(298, "cmdNext").center());
    EXPECT_EQ(grid.verticalScrollBar()->value(), top);

    QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, grid.ButtonRect(299, "cmdPaid").center());
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, grid.ButtonRect(299, "cmdNext").center());

    Press(Qt::Key_Space);
    Press(Qt::Key_Return);
    EXPECT_THAT(log, ElementsAre("cmdNext 299", "cmdPaid 300"));

    grid.SetButtons(colActions, {});
    EXPECT_TRUE(grid.ButtonRect(299, "cmdPaid").isNull());
}

TEST_F(GridTest, ColumnsFillTheWidthAndNeverCutAnAmount)
{
    LoadMany(1000);
    grid.SetCell(700, colPrice, -1234567_dollars);
    grid.SetCell(900, colName, QString(60, 'x'));
    grid.FitToContents();
    for (const int width : {1400, 620}) {
        window.resize(width, 300);
        QApplication::processEvents();
        EXPECT_EQ(grid.horizontalHeader()->length(), grid.viewport()->width()) << width;
        EXPECT_GT(grid.columnWidth(colPrice), grid.fontMetrics().horizontalAdvance("-$1,234,567.00"));
    }

    const int before = grid.columnWidth(colPrice);
    QWidget* header = grid.horizontalHeader()->viewport();
    const QPoint edge(grid.HeadingRect(colPrice).right(), 8);
    QTest::mousePress(header, Qt::LeftButton, {}, edge);
    QTest::mouseMove(header, edge + QPoint(40, 0));
    QTest::mouseRelease(header, Qt::LeftButton, {}, edge + QPoint(40, 0));
    Load();
    EXPECT_EQ(grid.columnWidth(colPrice), before + 40);
}

} // namespace
} // namespace duzo
