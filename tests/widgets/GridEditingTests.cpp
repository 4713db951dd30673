#include "GridFixture.h"

#include "platform/values/Failure.h"
#include "platform/widgets/Messages.h"

#include <QLineEdit>

namespace duzo {
namespace {

using testing::ElementsAre;
using GridEditing = GridTest;

TEST_F(GridEditing, ATickIsToggledByClickOrSpaceUnlessVetoed)
{
    grid.BeforeEdit.Connect([](int row, int) { return row != 3; });
    Click(0, colTick);
    Click(3, colTick);
    Click(1, colName);
    Press(Qt::Key_Space);
    EXPECT_THAT(grid.TickedRows(), ElementsAre(0));

    grid.SetAllTicks(true);
    EXPECT_THAT(grid.TickedRows(), ElementsAre(0, 1, 2, 3));
    EXPECT_THAT(log.filter("edited"), ElementsAre("edited Yes", "edited No"));
}

TEST_F(GridEditing, EveryWayOfLeavingTheEditorStoresTheTypedValueButEscape)
{
    const std::vector<std::function<void()>> ways{
        [&] { Press(Qt::Key_Return); }, [&] { Press(Qt::Key_Down); },  [&] { Press(Qt::Key_Tab); },
        [&] { Click(3, colName); },     [&] { cmdClose->setFocus(); }, [&] { ClickHeading(colName); },
    };
    for (const auto& leave : ways) {
        Load();
        log.clear();
        Click(0, colPrice);
        Type("1,012.5");
        leave();
        EXPECT_FALSE(grid.IsEditing());
        EXPECT_EQ(grid.Value<Money>(*grid.FindKey(1), colPrice), 1012.50_dollars);
        EXPECT_THAT(log.filter("edited"), ElementsAre("edited $1,012.50"));
    }

    Load();
    log.clear();
    Click(0, colPrice);
    Type("5");
    Press(Qt::Key_Escape);
    Click(2, colDay);
    Press(Qt::Key_Return);
    EXPECT_TRUE(grid.hasFocus());
    EXPECT_THAT(log, ElementsAre("click", "click"));
    EXPECT_EQ(grid.Value<DateTime>(2, colDay), Moment("2025-01-15 09:30:00"));
}

TEST_F(GridEditing, TabFromTheEditorGoesToTheNextControl)
{
    Click(0, colPrice);
    Press(Qt::Key_Tab);
    EXPECT_TRUE(cmdClose->hasFocus());
}

TEST_F(GridEditing, ARefusedTextKeepsTheEditorOpenOnItsRow)
{
    QStringList checked;
    grid.ValidateEdit.Connect([&](int, int, const QString& text) {
        checked << text;
        return !text.isEmpty();
    });
    Click(0, colName);
    Press(Qt::Key_Right);
    Press(Qt::Key_Right);
    Type("31/2/25");
    Click(2, colName);
    EXPECT_EQ(grid.CurrentRow(), 0);
    Press(Qt::Key_A, Qt::ControlModifier);
    Press(Qt::Key_Delete);
    EXPECT_FALSE(grid.CommitEdit());
    Type("5/3/25");
    EXPECT_TRUE(grid.CommitEdit());

    EXPECT_THAT(checked, ElementsAre("31/2/25", "", "5/3/25"));
    EXPECT_THAT(log, ElementsAre("click", "edited 05/03/2025"));
    EXPECT_FALSE(grid.EditCell(0, colName, "read only"));
}

TEST_F(GridEditing, APickListStoresTheValueOfTheChoice)
{
    Click(1, colWho);
    Press(Qt::Key_Up);
    Press(Qt::Key_Return);
    EXPECT_EQ(grid.Value<int>(1, colWho), 7);

    Click(2, colWho);
    Press(Qt::Key_Escape);
    EXPECT_FALSE(grid.EditCell(2, colWho, "Nobody"));
    EXPECT_EQ(grid.Value<int>(2, colWho), 99);
    EXPECT_THAT(log.filter("edited"), ElementsAre("edited Zoe | #1; & co"));
}

TEST_F(GridEditing, WhatCouldNotBeSavedIsNotLeftShowing)
{
    int reports = 0;
    const auto messages = ShowMessage.Replace([&](const Message&) { return ++reports, Answer::Ok; });
    grid.AfterEdit.Connect([](int, int) { throw Failure("The disk is full."); });
    grid.RowMoved.Connect([](int, int) { throw Failure("The disk is full."); });
    grid.SetRowsMovable(true);

    Click(0, colTick);
    grid.DragRow(0, 2);
    Click(0, colPrice);
    Type("12");
    EXPECT_FALSE(grid.CommitEdit());

    EXPECT_EQ(reports, 3);
    EXPECT_THAT(grid.Keys<int>(), ElementsAre(1, 2, 3, 4));
    EXPECT_FALSE(grid.IsTicked(0));
    EXPECT_EQ(grid.Value<Money>(0, colPrice), 9_dollars);
    EXPECT_EQ(grid.findChild<QLineEdit*>()->text(), "12");
}

TEST_F(GridEditing, AnyHandlerMayEmptyTheGrid)
{
    QString emptying;
    const auto handler = [&](const char* name) {
        return [&, name](const auto&...) {
            if (emptying == name)
                grid.Clear();
            return true;
        };
    };
    grid.CurrentRowChanged.Connect(handler("CurrentRowChanged"));
    grid.Click.Connect(handler("Click"));
    grid.BeforeEdit.Connect(handler("BeforeEdit"));
    grid.ValidateEdit.Connect(handler("ValidateEdit"));
    grid.AfterEdit.Connect(handler("AfterEdit"));

    for (const char* name : {"CurrentRowChanged", "Click", "BeforeEdit", "ValidateEdit", "AfterEdit"}) {
        emptying = name;
        Load();
        const QPoint elsewhere = Middle(1, colTick);
        Click(3, colPrice);
        Type("7");
        ClickAt(elsewhere);
        EXPECT_EQ(grid.RowCount(), 0) << name;
        EXPECT_FALSE(grid.IsEditing()) << name;
    }
}

} // namespace
} // namespace duzo
