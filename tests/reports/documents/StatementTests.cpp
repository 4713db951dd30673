#include "DocumentTest.h"

#include "platform/system/Settings.h"

namespace duzo::reports {
namespace {

class StatementDocuments : public DocumentTest {
protected:
    /// How wide the label is in that font at that size.
    static double WidthOf(QFont font, double points)
    {
        font.setPixelSize(qRound(points * kTwipsPerPoint));
        return QFontMetricsF(font).horizontalAdvance("NOTES:");
    }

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

TEST_F(StatementDocuments, KeepATaxOfALongNameWholeInTheTitlesOfTheirLists)
{
    gTaxName = "Warenumsatzsteuer";
    const ClientID site = AddSite("Depot", zoe);
    AddInvoice(site, {AddDoneJob(site, "2025-03-04", 22_dollars)});
    SetInvoicesToPrint({Issue(zoe, "1", "2025-03-01", 11_dollars, 1_dollars)});
    for (const Prices prices : {Prices::IncludeTax, Prices::ExcludeTax})
        for (const Command& command : {Statements(prices), Reminders(prices), Invoices(prices, "Zoe")})
            EXPECT_TRUE(ShowsWordWhole(Previewed(command), gTaxName));
}

TEST_F(StatementDocuments, KeepTheNotesLabelWholeInTheNotesFaceAtTheLargestSizeThatItsColumnHolds)
{
    SetGeneralNote("Thank you");
    SaveSetting("Reports", "Notes Color", "Red");
    SetInvoicesToPrint({Issue(zoe, "1", "2025-03-01", 11_dollars, 1_dollars),
                        Issue(abe, "2", "2025-03-02", 11_dollars, 1_dollars)});
    const struct {
        QString face;
        double points;
        bool bold;
        bool italic;
    } fonts[] = {
        {"Arial", 10, false, false},
        {"Arial", 12, true, false},
        {"Arial", 20, true, false},
        {"DejaVu Serif", 14, false, true},
        {"Liberation Serif", 36, false, false},
        {"DejaVu Sans Mono", 72, true, false},
        {"DejaVu Sans", 200, false, true},
    };
    constexpr Twips kLabelRoom = 0.75_in - 2 * Table::kSidePadding;

    for (const auto& [face, points, bold, italic] : fonts) {
        SaveSetting("Reports", "Notes Font", face);
        SaveSetting("Reports", "Notes Size", QString::number(points));
        SaveSetting("Reports", "Notes Bold", bold ? "1" : "0");
        SaveSetting("Reports", "Notes Italic", italic ? "1" : "0");
        for (const bool reminders : {false, true}) {
            SCOPED_TRACE(QString("%1 at %2 in the %3")
                             .arg(face)
                             .arg(points)
                             .arg(reminders ? "reminders" : "statements")
                             .toStdString());
            const Document document = Previewed(reminders ? Reminders() : Statements());
            std::vector<Page::Text> labels;
            for (const Page& page : document.Pages())
                for (const Page::Text& text : page.texts) {
                    EXPECT_NE(text.text, ":");
                    if (text.text == "NOTES:") {
                        labels.push_back(text);
                    } else if (text.colour == qRgb(255, 0, 0)) {
                        EXPECT_EQ(text.font.pixelSize(), qRound(points * kTwipsPerPoint)) << text.text;
                    }
                }
            ASSERT_EQ(labels.size(), 2U);
            QStringList sizes;
            for (const Page::Text& label : labels) {
                EXPECT_EQ(label.font.family(), face);
                // A reminder other than the last makes its label bold of its own accord.
                EXPECT_EQ(label.font.bold(), bold || (reminders && &label == &labels.front()));
                EXPECT_EQ(label.font.italic(), italic);
                EXPECT_EQ(label.colour, qRgb(255, 0, 0));

                const double labelPoints = label.font.pixelSize() / double(kTwipsPerPoint);
                EXPECT_LE(labelPoints, points);
                EXPECT_LE(WidthOf(label.font, labelPoints), kLabelRoom);
                if (labelPoints < points) {
                    EXPECT_GT(WidthOf(label.font, labelPoints + 0.5), kLabelRoom);
                }
                sizes << QString::number(qRound(labelPoints * 2));
            }
            // The exported file gives each label the size that the page has.
            QStringList exported;
            static const QRegularExpression size(R"(\\fs(\d+)[^ ]* NOTES:)");
            for (const auto& match : size.globalMatch(ReadFile(ReportDocFolder() + '/' + Files().value(0))))
                exported << match.captured(1);
            EXPECT_EQ(exported, sizes);
            EXPECT_EQ(PrintedPages(document).join(u'\f').count("NOTES:"), 2);
        }
    }
}

} // namespace
} // namespace duzo::reports
