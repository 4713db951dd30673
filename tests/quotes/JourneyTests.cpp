#include "QuotesTest.h"

#include "support/documents/Previews.h"

namespace duzo::quotes {
namespace {

using testing::AllOf;
using QuoteJourney = QuotesTest;

TEST_F(QuoteJourney, AProspectIsQuotedForThreeServicesMadeActiveScheduledAndInvoiced)
{
    const Window window = Menu("Clients", "Quotes").Click("cmdAddQuote");
    window.Type("txtFirstname", "Ann");
    window.Type("txtSurname", "Lee");
    window.Click("cmdAddNewQuote");
    TypeLine(window, "Mowing", "55", "Front and back");
    TypeLine(window.Click("cmdAddAService"), "Edging", "15.495");
    TypeLine(window.Click("cmdAddAService"), "Pruning", "100");
    window.Click("cmdSave");

    window.Grid("fgExistingQuotes").Select(0);
    window.Pick("tabServices", "Pruning").Type("txtPrice", "99.895");
    EXPECT_THAT(ReadReport(window.Click("cmdPrint")),
                AllOf(HasSubstr("Ann Lee"), HasSubstr("Mowing|Front and back|$55.00"),
                      HasSubstr("Total quote price|$170.40")));
    EXPECT_THAT(ReadReport(window.Tick("chkPricesExcludeGST").Click("cmdPrint")),
                AllOf(HasSubstr("Pruning||$90.82|$9.08"), HasSubstr("Total quote price|$154.91|$15.49")));

    AnswerNext(Yes);
    window.Click("cmdMakeActive");
    EXPECT_TRUE(LastQuestion().startsWith("This will make Ann Lee an Active client."));
    ReadMessage();
    window.Click("cmdClose");

    const Window client = Menu("Clients", "Clients...").Grid("grdClients").DoubleClick(0);
    EXPECT_EQ(client.Text("cmbStatus"), "Active");
    EXPECT_THAT(client.Items("tabServices"), ElementsAre("Mowing", "Edging", "Pruning"));
    client.Pick("cmbJobType", "Regular").Enter("cmbFrequency", "14");
    client.Pick("cmbEmployee", "Default");
    client.Pick("tabServices", "Edging").Tick("chkSameScheduleAsMain");
    client.Pick("tabServices", "Pruning").Tick("chkSameScheduleAsMain");
    client.Pick("cmbInvoiceType", "With Job");
    client.Click("cmdReSchedule");
    EXPECT_EQ(client.Grid("grdFutureDuzo").RowCount(), 7);

    const Window diary = Menu("Diary...");
    diary.Grid("grdSchedule").Select(0);
    diary.Click("cmdCreateInvoice").Click("cmdCreateNewInvoice").Click("cmdSaveAndClose");
    EXPECT_EQ(Stored("SELECT Total_Amount FROM Invoices").Amount(), 170.40_dollars);
    EXPECT_EQ(Stored("SELECT Total_GST FROM Invoices").Amount(), 15.49_dollars);
    EXPECT_EQ(AmountOwing(ClientID(1)), 170.40_dollars);
    EXPECT_TRUE(BalancesAreRight());
}

} // namespace
} // namespace duzo::quotes
