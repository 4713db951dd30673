#include "QuotesTest.h"

#include "core/Names.h"

namespace duzo::quotes {
namespace {

class WrittenQuotes : public QuotesTest {
protected:
    struct Line {
        ServiceID service;
        Money price;
        QString notes;
    };

    QuoteID AddQuote(const QString& day, const std::vector<Line>& lines) const
    {
        const auto quote = Insert<QuoteID>("Quotes", {{"Client_ID", ng}, {"Quote_Date", Day(day)}});
        for (const auto& [service, price, notes] : lines)
            InsertRow("Quote_Services",
                      {{"Quote_ID", quote}, {"Service_ID", service}, {"Price", price}, {"Notes", notes}});
        return quote;
    }

    static Window OpenOn(const QString& client)
    {
        return Menu("Clients", "Quotes").Pick("cmbClients", client);
    }
    static Window OpenFirstQuote() { return OpenOn("Ng").Grid("fgExistingQuotes").Select(0); }
    static auto StoredLines() { return StoredRows("SELECT Service_ID, Price, Notes FROM Quote_Services"); }
    static auto ClientServices()
    {
        return StoredRows("SELECT Service_ID, Price, Frequency, Status, Next_Visit, Notes, Employee_ID "
                          "FROM Client_Services");
    }

    const ClientID ng = AddClient("Ng", {{"Status", "Quote only"}, {"Suburb", "Kew"}, {"Post_Code", "3101"}});
};

TEST_F(WrittenQuotes, ANewClientTakesNothingFromTheLastAndIsSelectedOnceSaved)
{
    AddQuote("2025-03-01", {{mowing, 10_dollars}});
    const Window window = OpenOn("Ng");
    window.Click("cmdAddQuote");
    EXPECT_EQ(window.Focused(), "txtFirstname");
    EXPECT_EQ(window.Grid("fgExistingQuotes").RowCount(), 0);

    window.Type("txtFirstname", "Ann");
    window.Type("txtSurname", "O'Lee");
    window.Type("cmbSuburb", " box hill ");
    window.Click("cmdAddNewQuote");
    TypeLine(window, "ed", "45");
    window.Click("cmdSave");

    EXPECT_THAT(StoredRows("SELECT Display_Name, Status, Suburb, Post_Code, Billing_Client_ID FROM Clients"),
                ElementsAre("Ng|Quote only|Kew|3101|1", "Ann O'Lee|Quote only|BOX HILL|-|2"));
    EXPECT_EQ(window.Text("cmbClients"), "Ann O'Lee");
    EXPECT_THAT(window.Grid("fgExistingQuotes").Rows(), ElementsAre("12/03/2025 | Edging; "));
    EXPECT_FALSE(window.IsEnabled("fraQuoteDetails"));
    window.Click("cmdClose");
    EXPECT_FALSE(window.IsOpen());
}

TEST_F(WrittenQuotes, ASaveKeepsABillingLinkFillsAMissingOneAndMakesUpABlankName)
{
    AddSite("Shop", ng);
    AddClient("Old", {{"Billing_Client_ID", 0}, {"First_Name", "Al"}, {"Surname", "Old"}});
    SaveBillingNameFormat(NameFormat::SurnameFirstname);

    const Window window = OpenOn("Shop");
    window.Type("cmbSuburb", "k");
    window.Click("cmdSave");
    window.Pick("cmbClients", "Old");
    window.Type("txtDisplayName", "  ");
    window.Click("cmdSave");

    EXPECT_EQ(window.Text("txtDisplayName"), "Old, Al");
    EXPECT_THAT(
        StoredRows("SELECT Display_Name, Billing_Client_ID, Post_Code FROM Clients WHERE Client_ID > 1"),
        ElementsAre("Shop|1|3101", "Old, Al|3|-"));
    EXPECT_EQ(CountRows("Quotes"), 0);
}

TEST_F(WrittenQuotes, ThisWindowAndTheClientWindowDoNotUndoOneAnother)
{
    AddQuote("2025-03-01", {{mowing, 10_dollars}});
    const Window client = Do([this] { Navigate().OpenClient(ng); });
    const Window window = OpenFirstQuote();
    ExecuteSQL("UPDATE Clients SET Phone_1 = '555 1234'");

    window.Type("txtEmail", "ng@example.com");
    AnswerNext(Yes);
    window.Click("cmdMakeActive");
    ReadMessage();
    EXPECT_EQ(window.Text("txtPhone"), "555 1234");
    window.Click("cmdClose");

    EXPECT_THAT(client.Items("tabServices"), ElementsAre("Mowing"));
    EXPECT_EQ(client.Text("cmbStatus"), "Active");
    EXPECT_THAT(StoredRows("SELECT Phone_1, Email FROM Clients"), ElementsAre("555 1234|ng@example.com"));
    client.Click("cmdClose");
    EXPECT_FALSE(client.IsOpen());
}

TEST_F(WrittenQuotes, AFailedSaveLeavesNothingBehindAndCanBeTriedAgain)
{
    const Window window = Menu("Clients", "Quotes");
    window.Type("txtSurname", "Lee");
    window.Click("cmdAddNewQuote");
    TypeLine(window, "Mowing", "45");
    {
        const auto refusal = RefuseStatement("INSERT ON Quote_Services");
        window.Click("cmdSave");
    }
    EXPECT_THAT(ReadError().toStdString(), HasSubstr("frmCreateAQuote.cmdSave_Click"));
    EXPECT_EQ(CountRows("Clients") + CountRows("Quotes"), 1);
    AnswerNext(No);
    window.Click("cmdClose");
    EXPECT_EQ(LastQuestion(), "Close without saving changes?");

    window.Click("cmdSave");
    EXPECT_THAT(StoredLines(), ElementsAre("1|$45.00|-"));
}

TEST_F(WrittenQuotes, APriceThatCannotBeLeftDoesNotKeepTheWindowOpen)
{
    const Window window = OpenOn("Ng").Click("cmdAddNewQuote");
    TypeLine(window, "Mowing", "");
    window.Click("cmdSave");
    EXPECT_EQ(window.Focused(), "txtPrice");
    EXPECT_EQ(CountRows("Quotes"), 0);

    AnswerNext(Yes);
    window.Click("cmdClose");
    EXPECT_EQ(LastQuestion(), "Close without saving changes?");
    EXPECT_FALSE(window.IsOpen());
}

TEST_F(WrittenQuotes, AQuoteIsNotSavedForAClientDeletedMeanwhile)
{
    const Window window = OpenOn("Ng").Click("cmdAddNewQuote");
    TypeLine(window, "Mowing", "45");
    ExecuteSQL("DELETE FROM Clients");
    window.Click("cmdSave");

    EXPECT_EQ(ReadMessage(), "This record no longer exists, so nothing was saved.");
    EXPECT_EQ(CountRows("Quotes"), 0);
}

TEST_F(WrittenQuotes, WhatIsTypedStaysWithItsTabAndASecondSaveUpdatesTheSameRows)
{
    const Window window = OpenOn("Ng").Click("cmdAddNewQuote");
    window.Click("cmdAddAService");
    EXPECT_EQ(ReadMessage(), "Please select a service...");

    TypeLine(window, "mo", "45", "Front");
    window.Click("cmdAddAService");
    EXPECT_THAT(window.Items("tabServices"), ElementsAre("Mowing", "New service..."));
    window.Type("txtPrice", "-");
    window.Pick("tabServices", 0);
    EXPECT_EQ(window.Focused(), "txtPrice");
    window.Type("txtPrice", "-5");
    window.Pick("tabServices", 0);
    EXPECT_EQ(window.Text("txtPrice"), "$45.00");
    window.Click("cmdSave");
    EXPECT_THAT(StoredLines(), ElementsAre("1|$45.00|Front", "0|-$5.00|-"));

    window.Type("txtServiceNotes", "");
    window.Click("cmdSave");
    EXPECT_THAT(StoredLines(), ElementsAre("1|$45.00|-", "0|-$5.00|-"));
    EXPECT_THAT(StoredRows("SELECT Description FROM Quotes"), ElementsAre("Mowing; ; "));
}

TEST_F(WrittenQuotes, LoadingReadsTheStoredDateAndEveryLineAndChangesNone)
{
    const ServiceID secondMowing = AddService("Mowing");
    AddQuote("2025-03-01",
             {{mowing, 1_dollars}, {secondMowing, 2_dollars}, {ServiceID(99), 3_dollars, "Gone"}});
    const Window window = OpenFirstQuote();
    window.EnterDate("dtQuoteDate", "2025-03-05");
    window.Click("cmdSave");

    window.Click("cmdLoadQuote");
    window.Pick("tabServices", 1);
    window.Pick("tabServices", "Please select a service...");
    EXPECT_EQ(window.Text("cmbService"), "");
    EXPECT_EQ(window.Text("txtServiceNotes"), "Gone");
    window.Click("cmdSave");

    EXPECT_THAT(StoredLines(), ElementsAre("1|$1.00|-", "4|$2.00|-", "99|$3.00|Gone"));
    EXPECT_EQ(Stored("SELECT Quote_Date FROM Quotes").Date(), Day("2025-03-05"));
}

TEST_F(WrittenQuotes, RemovingAServiceKeepsTheEditsOfTheOthers)
{
    AddQuote("2025-03-01", {{mowing, 10_dollars}, {edging, 20_dollars}});
    const Window window = OpenFirstQuote();
    window.Type("txtPrice", "11");
    window.Click("cmdAddAService");
    TypeLine(window, "Pruning", "30");
    window.Pick("tabServices", "Edging");
    window.Click("cmdRemoveService");

    EXPECT_THAT(StoredLines(), ElementsAre("1|$10.00|-"));
    EXPECT_EQ(window.Text("txtPrice"), "$30.00");
    AnswerNext(No);
    window.Click("cmdClose");
    window.Click("cmdSave");
    EXPECT_THAT(StoredLines(), ElementsAre("1|$11.00|-", "3|$30.00|-"));

    window.Click("cmdRemoveService").Click("cmdRemoveService");
    EXPECT_THAT(window.Items("tabServices"), ElementsAre("Please select a service..."));
    EXPECT_THAT(StoredLines(), IsEmpty());
}

TEST_F(WrittenQuotes, OnlyTheLoadedQuoteIsRemovedOrPrinted)
{
    AddQuote("2025-03-09", {{mowing, 10_dollars}});
    AddQuote("2025-03-01", {{edging, 20_dollars}});
    const Window window = OpenFirstQuote();
    window.Press(Qt::Key_Down);
    AnswerNext(Yes);
    window.Click("cmdRemoveQuote");
    EXPECT_THAT(StoredLines(), ElementsAre("1|$10.00|-"));
    EXPECT_THAT(window.Grid("fgExistingQuotes").Column("Quote date"), ElementsAre("09/03/2025"));

    window.Click("cmdRemoveQuote");
    EXPECT_TRUE(ReadMessage().startsWith("Please load the quote first"));
    window.Click("cmdPrint");
    EXPECT_EQ(ReadMessage(), "Please select and load a quote to print.");
    window.Click("cmdClose");
    EXPECT_FALSE(window.IsOpen());
}

TEST_F(WrittenQuotes, OnlyAQuoteClientIsOfferedToBeMadeActive)
{
    AddClient("Lost", {{"Status", "QUOTE rejected"}});
    AddClient("Regular");
    const Window window = Menu("Clients", "Quotes");
    EXPECT_FALSE(window.IsShown("cmdMakeActive"));
    EXPECT_FALSE(window.Type("cmbClients", "re").IsShown("cmdMakeActive"));
    EXPECT_TRUE(window.Type("cmbClients", "lo").IsShown("cmdMakeActive"));

    window.Click("cmdAddQuote").Click("cmdMakeActive");
    EXPECT_EQ(ReadMessage(), "Please select a client.");
}

TEST_F(WrittenQuotes, MakingActiveReplacesTheServicesByTheEditedLinesOrChangesNothing)
{
    InsertRow("Client_Services", {{"Client_ID", ng}, {"Service_ID", pruning}});
    AddQuote("2025-03-01", {{mowing, 10_dollars, " Front "}, {ServiceID(), 20_dollars, " "}});
    const Window window = OpenFirstQuote();
    window.Type("txtPrice", "11");
    const auto makeActive = [&](Answer answer) {
        AnswerNext(answer);
        window.Click("cmdMakeActive");
        return StoredRows(
            "SELECT Clients.Status, Service_ID FROM Clients JOIN Client_Services USING (Client_ID)");
    };

    EXPECT_THAT(makeActive(No), ElementsAre("Quote only|3"));
    {
        const auto refusal = RefuseStatement("INSERT ON Client_Services");
        EXPECT_THAT(makeActive(Yes), ElementsAre("Quote only|3"));
        EXPECT_NE(ReadError(), "");
    }
    EXPECT_THAT(makeActive(Yes), ElementsAre("Active|1", "Active|0"));
    EXPECT_TRUE(ReadMessage().startsWith("Please check all the client details"));
    EXPECT_THAT(ClientServices(), ElementsAre("1|$11.00|0||2025-03-12 00:00:00|Front|-",
                                              "0|$20.00|0||2025-03-12 00:00:00|-|-"));
    EXPECT_FALSE(window.IsEnabled("fraQuoteDetails"));
    EXPECT_EQ(window.Grid("fgExistingQuotes").RowCount(), 0);
    EXPECT_EQ(window.Click("cmdRefreshList").Grid("fgExistingQuotes").RowCount(), 1);
}

TEST_F(WrittenQuotes, WithoutALoadedQuoteTheServicesAreThoseOfTheTabsOrNone)
{
    const Window window = OpenOn("Ng").Click("cmdAddNewQuote");
    TypeLine(window, "Edging", "20");
    const auto makeActive = [&] {
        AnswerNext(Yes);
        AnswerNext(Yes);
        window.Click("cmdMakeActive");
        ReadMessage();
        return CountRows("Client_Services");
    };

    EXPECT_EQ(makeActive(), 1);
    EXPECT_EQ(makeActive(), 0);
    EXPECT_EQ(CountRows("Quotes"), 1);
}

} // namespace
} // namespace duzo::quotes
