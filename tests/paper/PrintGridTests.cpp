#include "platform/paper/windows/PrintGrid.h"
#include "support/documents/Documents.h"

#include <QStandardItemModel>
#include <QTableView>

#include <gtest/gtest.h>

namespace duzo {
namespace {

class GridPrinting : public testing::Test {
protected:
    GridPrinting()
    {
        model.setHorizontalHeaderLabels({"Key", "Paid", "Client", "Amount"});
        grid.setModel(&model);
        grid.hideColumn(0);
    }

    void AddRow(Qt::CheckState paid, const QString& client, const QString& amount)
    {
        auto* tick = new QStandardItem;
        tick->setCheckState(paid);
        model.appendRow({new QStandardItem("7"), tick, new QStandardItem(client), new QStandardItem(amount)});
    }

    FakePrinters printers;
    QStandardItemModel model;
    QTableView grid;
};

TEST_F(GridPrinting, PrintsTheShownColumnsWithTicksAndColours)
{
    AddRow(Qt::Checked, "Ng", "$55.00");
    AddRow(Qt::Unchecked, "Abel", "$5.00");
    model.item(1, 2)->setBackground(Qt::yellow);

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
    AddRow(Qt::Unchecked, QString("long name ").repeated(60), "$1,234,567.00");

    PrintGrid(grid, "Client list");

    const Document& document = printers.jobs.at(0).document;
    EXPECT_EQ(document.Orientation(), QPageLayout::Landscape);
    EXPECT_LE(std::get<Table>(document.Blocks().back()).Width(), document.PrintableWidth());
    EXPECT_TRUE(TextsOn(document.Pages().front()).contains("$1,234,567.00"));
}

} // namespace
} // namespace duzo
