#include "ReportTest.h"
#include "reports/rptClientsList.h"

namespace duzo::reports {
namespace {

using testing::ElementsAre;

class ClientsList : public ReportTest {
protected:
    ClientsList()
    {
        const ServiceID mowing = AddService("Mowing");
        const ClientID ng = AddClient("Ng", Address());
        const ClientID blank = AddClient("Blank", {{"Status", std::nullopt}});
        const ClientID asked = AddClient("Asked", {{"Status", "Quote only"}, {"Phone_1", "555"}});
        const auto take = [&](ClientID client, const char* type, Money price) {
            InsertRow("Client_Services",
                      {{"Client_ID", client}, {"Service_ID", mowing}, {"Status", type}, {"Price", price}});
        };
        take(ng, "REGULAR", 50_dollars);
        take(ng, "Casual", 20_dollars);
        take(blank, "Regular", 5_dollars);
        InsertRow("Quote_Services", {{"Quote_ID", InsertRow("Quotes", {{"Client_ID", asked}})},
                                     {"Service_ID", mowing},
                                     {"Price", 7_dollars}});
    }
};

TEST_F(ClientsList, ByStatusGivesAnEmptyStatusAGroupOfItsOwn)
{
    EXPECT_THAT(Body(PrintClientsListByStatus, ClientGroup::All),
                ElementsAre("\n\n", "     Blank| \n |\n|Mowing|$5.00", "|Total|1|$5.00", "\nActive\n",
                            "     Ng|4 Elm St\nKew 3101|\n|Mowing|$50.00",
                            "     Ng|4 Elm St\nKew 3101|\n|Mowing|$20.00", "|Total|2|$70.00",
                            "\nQuote only\n", "     Asked| \n |555\n||", "|Total|1|$0.00",
                            "|Grand Total|4|$75.00"));

    // Between groups only the figures of a total are bold; the last group's total and the grand total are
    // bold throughout.
    std::vector<std::array<bool, 3>> totals;
    for (const block::Any& any : report.document.Blocks())
        if (const auto* table = std::get_if<Table>(&any))
            for (const TableRow& row : table->rows)
                if (row.cells.at(2).text.contains("Total"))
                    totals.push_back({row.cells[2].bold, row.cells[3].bold, row.cells[4].bold});
    using Bold = std::array<bool, 3>;
    EXPECT_THAT(totals, ElementsAre(Bold{false, true, true}, Bold{false, true, true}, Bold{true, true, true},
                                    Bold{true, true, true}));
}

TEST_F(ClientsList, BySuburbListsOnlyTheGroupAskedFor)
{
    EXPECT_THAT(Body(PrintClientsListBySuburb, ClientGroup::ActiveRegular),
                ElementsAre("\nKew 3101\n", "     Ng|Active|4 Elm St|\n|Mowing|$50.00", "|Total|1|$50.00",
                            "|Grand Total|1|$50.00"));
    EXPECT_EQ(Body(PrintClientsListBySuburb, ClientGroup::ActiveCasual).last(), "|Grand Total|1|$20.00");
    EXPECT_EQ(Body(PrintClientsListBySuburb, ClientGroup::PendingQuotes).last(), "|Grand Total|1|$7.00");

    ExecuteSQL("DELETE FROM Quotes");
    EXPECT_THAT(Body(PrintClientsListBySuburb, ClientGroup::PendingQuotes),
                ElementsAre("|Total|0|$0.00", "|Grand Total|0|$0.00"));
}

} // namespace
} // namespace duzo::reports
