#include "DocumentTest.h"

#include "platform/system/Settings.h"

namespace duzo::reports {
namespace {

class StatementDocuments : public DocumentTest {
protected:
    static InvoiceID Issue(ClientID client, const QString& number, const QString& day, Money amount,
                           std::optional<Money> tax)
    {
        return AddInvoice(client, {},
                          {{"Invoice_Number", number},
                           {"Generation_Date", Day(day)},
                           {"Made_Out_To", "To " + number},
                           {"Total_Amount", amount},
                           {"Total_GST", tax}});
    }

    const ClientID zoe =
        AddClient("Zoe", {{"InvoiceWithUnpaidPastDuzo", true}, {"StatementWithPayments", true}});
    const ClientID abe = AddClient("Abe");
};

TEST_F(StatementDocuments, ListEachClientsInvoicesInRowsThatAddUpToTheTotal)
{
    SetInvoicesToPrint({Issue(abe, "3", "2025-03-01", 11_dollars, 1_dollars),
                        Issue(zoe, "2", "2025-03-05", 110_dollars, 10_dollars),
                        Issue(zoe, "1", "2024-01-05", 50_dollars, std::nullopt)});

    for (const auto make : {Statements, Reminders}) {
        for (const QString& text : Both(make(Prices::ExcludeTax)))
            EXPECT_TRUE(Reads(text, {"COMPANY:", "To 1",
                                     "Amount GST 1 05-Jan-2024 TAX INVOICE $50.00 2 05-Mar-2025 TAX INVOICE "
                                     "$100.00 $10.00 Total $150.00 $10.00",
                                     "COMPANY:", "To 3", "Total $10.00 $1.00"}));
        for (const QString& text : Both(make(Prices::IncludeTax)))
            EXPECT_TRUE(Reads(text.section(u'\f', 0, 0), {"Amount GST inc.", "Total $160.00 $10.00"}));
    }
}

TEST_F(StatementDocuments, GiveAClientWhoseInvoicesCancelOutItsHistoryOfThePeriodAndItsNotes)
{
    SetGeneralNote("Thank you");
    const ClientID site = AddSite("Depot", zoe);
    AddDoneJob(site, "2025-03-31", 22_dollars, {{"Schedule_Date", Moment("2025-03-31 23:59:30")}});
    AddDoneJob(zoe, "2025-02-28", 33_dollars);
    AddPayment(zoe, 44_dollars, {AddDoneJob(zoe, "2025-03-04", 44_dollars)});
    AddPayment(zoe, 5_dollars, {}, {{"Payment_Date", Day("2025-04-01")}});
    AddPayment(site, 6_dollars);
    SetInvoicesToPrint({Issue(zoe, "1", "2025-03-01", 11_dollars, 1_dollars),
                        Issue(zoe, "2", "2025-03-02", -11_dollars, -1_dollars),
                        Issue(abe, "3", "2025-03-03", 11_dollars, 1_dollars)});

    for (const QString& text : Both(Statements(Prices::ExcludeTax))) {
        EXPECT_TRUE(Reads(text.section(u'\f', 0, 0),
                          {"STATEMENT FROM 01-Mar-2025 TO 31-Mar-2025", "-$10.00 -$1.00 UNPAID PAST DUZO",
                           "GST Depot 31-Mar-2025 Mowing $20.00 $2.00 Total $20.00 $2.00",
                           "Amount 12-Mar-2025 $44.00 Total $44.00", "Thank you"}));
        EXPECT_FALSE(text.section(u'\f', 1).contains("PAYMENTS"));
    }
    for (const QString& text : Both(Reminders())) {
        EXPECT_TRUE(Reads(text.section(u'\f', 0, 0), {"12-Mar-2025 REMINDER:", "-$11.00", "Thank you"}));
        EXPECT_EQ(text.count("Total"), 1);
    }

    SetInvoicesToPrint({});
    for (const Command& command : {Statements(), Reminders()})
        for (QString text : Both(command))
            EXPECT_EQ(text.remove("NOTES:").trimmed(), "Thank you");
}

TEST_F(StatementDocuments, SetOnlyTheNotesInTheirOwnFontAndReportASizeThatIsNoNumberOnce)
{
    SetGeneralNote("Thank you");
    SaveSetting("Reports", "Notes Size", "14");
    SaveSetting("Reports", "Notes Italic", "1");
    SaveSetting("Reports", "Notes Color", "Blue");
    SetInvoicesToPrint({Issue(zoe, "1", "2025-03-01", 11_dollars, 1_dollars),
                        Issue(abe, "2", "2025-03-02", 11_dollars, 1_dollars)});

    const Document reminders = Previewed(Reminders());
    const auto& texts = reminders.Pages().at(1).texts;
    EXPECT_EQ(texts.front().font, reminders.Pages().at(0).texts.front().font);
    const Page::Text& note = *std::ranges::find(texts, "Thank you", &Page::Text::text);
    EXPECT_EQ(note.font, Typeface({.points = 14, .italic = true}).Font());
    EXPECT_EQ(note.colour, qRgb(0, 0, 255));
    EXPECT_TRUE(ReadFile(Written(Reminders())).contains("0.000 0.000 1.000 rg"));

    SaveSetting("Reports", "Notes Size", "12pt");
    EXPECT_EQ(TextOf(Previewed(Statements())).count("Thank you"), 2);
    EXPECT_EQ(warning, R"(The setting "Notes Size" is not used, because "12pt" is not a number.)");
    EXPECT_TRUE(ReadFile(Written(Statements())).contains(" 12.00 Tf"));
    EXPECT_EQ(warning, "");
}

} // namespace
} // namespace duzo::reports
