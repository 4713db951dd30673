#pragma once

#include "platform/widgets/Grid.h"
#include "support/sandbox/Sandbox.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

namespace duzo {

using ItemID = Key<struct ItemTag>;

/// A grid of four rows in a shown window, with a button after it, and a log of the grid's events.
class GridTest : public SandboxTest {
protected:
    enum { colSecret, colName, colPrice, colDay, colWho, colTick, colActions };

    GridTest()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(&grid);
        layout->addWidget(cmdClose);
        Load();
        grid.Click.Connect([this] { log << "click"; });
        grid.AfterEdit.Connect([this](int row, int column) { log << "edited " + grid.Text(row, column); });
        grid.ButtonClick.Connect([this](int row, const QString& name) { log << name + " " + Name(row); });
        window.resize(900, 300);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    void Load()
    {
        grid.SetRows({
            {.key = ItemID(1), .cells = {"a", "Unit 10", 9_dollars, Day("2025-02-01"), 7, false}},
            {.key = ItemID(2),
             .colour = Qt::red,
             .cells = {"b", "ng", 100_dollars, Day("2024-12-31"), 8, true}},
            {.key = ItemID(3), .cells = {"c", "unit 9", -20_dollars, Moment("2025-01-15 09:30:00"), 99}},
            {.key = ItemID(4), .cells = {"d", "Nash", std::optional<Money>(), QDate(), 7, false}},
        });
    }

    void LoadMany(int count)
    {
        std::vector<GridRow> rows;
        for (int number = 1; number <= count; ++number)
            rows.push_back({.key = number, .cells = {"", QString::number(number)}});
        grid.SetRows(std::move(rows));
    }

    QString Name(int row) const { return grid.Text(row, colName); }
    QPoint Middle(int row, int column) const { return grid.CellRect(row, column).center(); }
    void ClickAt(QPoint point) { QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, point); }
    void Click(int row, int column) { ClickAt(Middle(row, column)); }
    void ClickHeading(int column)
    {
        QTest::mouseClick(grid.horizontalHeader()->viewport(), Qt::LeftButton, {},
                          grid.HeadingRect(column).center());
    }

    static QWidget* KeyboardOwner()
    {
        return QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                 : QApplication::focusWidget();
    }
    static void Press(Qt::Key key, Qt::KeyboardModifiers with = {})
    {
        QTest::keyClick(KeyboardOwner(), key, with);
    }
    static void Type(const QString& text)
    {
        for (const QChar character : text)
            QTest::keyClick(KeyboardOwner(), character.toLatin1());
    }

    QStringList log;
    QWidget window;
    Grid& grid = *new Grid(
        &window, "grdItems",
        {
            {.heading = "Secret", .hidden = true},
            {.heading = "Name", .width = 1500, .stretch = true},
            {.heading = "Price", .kind = ColumnKind::Amount, .width = 300, .editable = true},
            {.heading = "Day", .kind = ColumnKind::Date, .editable = true},
            {.heading = "Who",
             .kind = ColumnKind::Pick,
             .editable = true,
             .choices = {{7, "Zoe | #1; & co"}, {8, "Al"}}},
            {.kind = ColumnKind::Tick, .editable = true},
            {.heading = "Actions", .buttons = {{"cmdPaid", "Paid"}, {"cmdNext", "Next", "Reschedule"}}},
        });
    QPushButton* cmdClose = new QPushButton("Close", &window);
};

} // namespace duzo
