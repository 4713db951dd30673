#include "platform/paper/windows/PrintGrid.h"
#include "platform/widgets/Grid.h"
#include "support/documents/Documents.h"

#include <gtest/gtest.h>

namespace duzo {
namespace {

class GridPrinting : public testing::Test {
protected:
    FakePrinters printers;
    Grid grid{nullptr,
              "grdPayments",
              {{.heading = "Key", .hidden = true},
               {.heading = "Paid", .kind = ColumnKind::Tick},
               {.heading = "Client"},
               {.heading = "Amount", .kind = ColumnKind::Amount}}};
};

TEST_F(GridPrinting, PrintsTheShownColumnsWithTicksAndColours)
{
    grid.AddRow({.cells = {7, true, "Ng", 55_dollars}});
    grid.AddRow({.colour = Qt::yellow, .cells = {8, false, "Abel", 5_dollars}});

    PrintGrid(grid, "Payments");

    ASSERT_EQ(printers.jobs.size(), 1U);
    const auto& [name, document] = printers.jobs.front();
    EXPECT_EQ(name, "Payments");
    EXPECT_EQ(Paragraphs(document), QStringList{"Payments"});
    EXPECT_EQ(TableRows(document), (QStringList{"Paid|Client|Amount", "X|Ng|$55.00", "|Abel|$5.00"}));
    EXPECT_EQ(document.Pages().front().shadings.back().colour, QColor(Qt::yellow));
    EXPECT_EQ(document.Orientation(), QPageLayout::Portrait);
}

TEST_F(GridPrinting, TurnsTheSheetForAWideGridAndWrapsOnlyItsWidestColumn)
{
    grid.AddRow({.cells = {7, false, QString("long name ").repeated(60), 1234567_dollars}});

    PrintGrid(grid, "Client list");

    const Document& document = printers.jobs.at(0).document;
    EXPECT_EQ(document.Orientation(), QPageLayout::Landscape);
    EXPECT_LE(std::get<Table>(document.Blocks().back()).Width(), document.PrintableWidth());
    EXPECT_TRUE(TextsOn(document.Pages().front()).contains("$1,234,567.00"));
}

} // namespace
} // namespace duzo
