#include "DocumentTest.h"

namespace duzo::reports {
namespace {

class QuoteDocuments : public DocumentTest {
protected:
    QString Quotation(Prices prices)
    {
        return TextOf(
            Previewed([&](Rendering) { Navigate().PrintQuote("Green/Clean: Co.", quote, client, prices); }));
    }

    void AddLine(const QString& service, Money price)
    {
        InsertRow(
            "Quote_Services",
            {{"Quote_ID", quote}, {"Service_ID", AddService(service)}, {"Notes", "a|b"}, {"Price", price}});
    }

    const ClientID client = AddClient("Ng", {{"Street", "Elm St"}});
    const QuoteID quote =
        Insert<QuoteID>("Quotes", {{"Client_ID", client}, {"Quote_Date", Day("2025-03-04")}});
};

TEST_F(QuoteDocuments, AskTheClientToAcceptTheAmountThatTheRemarkDescribes)
{
    AddLine("Windows", 100_dollars);
    AddLine("Gutters", 100_dollars);

    EXPECT_TRUE(
        Reads(Quotation(Prices::IncludeTax),
              {"Issued : 04-Mar-2025 Ng Elm St", "Price (GST inc.) Gutters a|b $100.00 Windows",
               "Total quote price $200.00", "Gutters for $100.00 Windows", "of $200.00 (GST included)"}));
    EXPECT_TRUE(Files().first().startsWith("Quote - GreenClean Co 10-30-00"));
    EXPECT_TRUE(Reads(Quotation(Prices::ExcludeTax),
                      {"Gutters a|b $90.91 $9.09", "Total quote price $181.82 $18.18",
                       "Gutters for $90.91 plus GST", "of $181.82 (GST not included)"}));
    gTaxName.clear();
    EXPECT_TRUE(Reads(Quotation(Prices::ExcludeTax), {"of $200.00 for the above job(s)"}));
}

TEST_F(QuoteDocuments, KeepATaxOfALongNameWholeInTheTitleOfThePrices)
{
    AddLine("Windows", 100_dollars);
    gTaxName = "Warenumsatzsteuer";
    for (const Prices prices : {Prices::IncludeTax, Prices::ExcludeTax})
        EXPECT_TRUE(ShowsWordWhole(
            Previewed([&](Rendering) { Navigate().PrintQuote("Ng", quote, client, prices); }), gTaxName));
}

TEST_F(QuoteDocuments, HaveDashedRulesOnlyRoundTheAcceptanceSlip)
{
    const Document document =
        Previewed([&](Rendering) { Navigate().PrintQuote("Ng", quote, client, Prices::IncludeTax); });

    EXPECT_EQ(std::ranges::count(document.Pages().front().lines, RuleStyle::Dashed, &Page::Line::style), 2);
}

TEST_F(QuoteDocuments, AreMadeWithoutLinesButNotOfADeletedQuote)
{
    EXPECT_TRUE(Reads(Quotation(Prices::ExcludeTax), {"GST $0.00 $0.00 Total quote price $0.00 $0.00"}));

    ExecuteSQL("DELETE FROM Quotes");
    Do([&] { Navigate().PrintQuote("Ng", quote, client, Prices::IncludeTax); });
    EXPECT_EQ(ReadMessage(), "This quote no longer exists.");
}

} // namespace
} // namespace duzo::reports
