#include "ImportTest.h"
#include "platform/system/Paths.h"
#include "standin/StandInServer.h"
#include "webservice/ServerSettings.h"

namespace duzo::importing {
namespace {

using standin::Reply;
using standin::StandInServer;

class Downloading : public ProgramTest {
protected:
    Downloading()
    {
        server.WriteSettingsFile(webservice::ServerSettingsFile());
        AddDoneJob(AddClient("Earlier"), "2025-03-04", 55_dollars);
    }
    // The window logs its session out, so it goes before the server does.
    ~Downloading() override { Form::UnloadAll(); }

    static Window Open() { return Menu("Functions", "Download data from Kestro's Online..."); }

    static Window Start(const QString& password = StandInServer::kPassword)
    {
        const Window window = Open().Type("txtFSE_ID", "sam").Type("txtPassword", password);
        AnswerNext(Yes);
        window.Click("cmdGenerate");
        return window;
    }

    static QStringList ClientsWithServices()
    {
        return Rows("SELECT Display_Name, c.Status, Service_Code, s.Status, Price, Next_Visit FROM Clients c "
                    "LEFT JOIN Client_Services s USING (Client_ID) LEFT JOIN Services USING (Service_ID) "
                    "WHERE Billing_Client_ID = Client_ID ORDER BY Client_ID");
    }

    StandInServer server;
};

TEST_F(Downloading, ReplacesDetailsServicesAndClientsAfterASafetyCopy)
{
    EXPECT_FALSE(Start().IsOpen());
    EXPECT_EQ(ReadMessage(), "Finished copying data!");

    const QStringList clients{"Ng, Mei|Active|MOW|Regular|550000|2025-03-03 00:00:00",
                              "O'Brien, Pat|Active|HDG|Regular|825000|2025-03-05 00:00:00",
                              "Adams, Zoë|Active|RUB|Casual|1200000|2025-03-10 00:00:00"};
    EXPECT_EQ(ClientsWithServices(), clients);
    EXPECT_THAT(Rows("SELECT Street_Number, Post_Code FROM infPersonalDetails"), ElementsAre("3 12|3037"));
    EXPECT_EQ(gFSECode, "HILL1");
    EXPECT_EQ(CountRows("Diary"), 1);
    EXPECT_EQ(server.Requests("Sessions/Log_In").at(0).Field("Data"), "QORVEL Live");
    EXPECT_EQ(server.Requests("KestrosDuzo/CopyClients").at(0).Field("BusinessID"), "4021");
    Database copy(gDatabaseFolder + "/Archive/DATA_Before_XRV_Download_2025-03-12 103000.MDB",
                  Database::Mode::ReadOnly);
    EXPECT_EQ(copy.Execute("SELECT Display_Name FROM Clients").Scalar().Text(), "Earlier");

    // The window was only hidden, and still knows the services.
    AnswerNext(Yes);
    Open().Tick("chkDownloadServices", false).Click("cmdGenerate");
    EXPECT_EQ(ReadMessage(), "Finished copying data!");
    EXPECT_EQ(ClientsWithServices(), clients);
    Open().Click("cmdClose");
}

TEST_F(Downloading, WhateverStopsItLeavesTheDataAndTheWindow)
{
    Start("");
    EXPECT_EQ(ReadMessage(), "Please enter your password.");
    Start("wrong");
    EXPECT_NE(ReadMessage(), "");

    server.Answer("KestrosDuzo/CopyClients", Reply::CutShort());
    Start();
    EXPECT_NE(ReadError(), "");

    server.Answer("KestrosDuzo/GetBasicData", Reply::Rows({{{"FSE_ID", "none"}}}));
    Start();
    EXPECT_EQ(ReadMessage(), "No business ID fround, please contact Kestro's IT!");

    RemoveFile(webservice::ServerSettingsFile());
    EXPECT_TRUE(Start().IsOpen());
    EXPECT_THAT(ReadMessage(), Says("is not set in " + ShownPath(webservice::ServerSettingsFile()) + ". "));

    EXPECT_THAT(Rows("SELECT Display_Name, Service, FSE_Code FROM Clients, Services, infPersonalDetails"),
                ElementsAre("Earlier|Mowing|-"));
}

TEST_F(Downloading, SaysSoWhenThereIsNoServiceGroupToFetchServicesFor)
{
    server.Answer("KestrosDuzo/GetBasicData", Reply::Rows({{{"FSE_ID", "4021"}, {"Service_Group_ID", ""}}}));

    EXPECT_TRUE(Start().IsOpen());
    EXPECT_THAT(ReadError(), Says("The services were left out"));
    EXPECT_THAT(Rows("SELECT Service FROM Services"), ElementsAre("Mowing"));
    EXPECT_EQ(CountRows("Clients"), 3);
}

TEST_F(Downloading, BadRowsAreReportedAndCancelledClientsStayCancelled)
{
    server.Answer(
        "KestrosDuzo/CopyClients",
        Reply::Rows({
            {{"Surname", "Gone"},
             {"Job_Cancel_Date", "2025-01-01"},
             {"Current_Service_ID", "7"},
             {"Regular", "1"}},
            {{"Surname", "Undated"}, {"Lead_Date", "soon"}, {"Current_Service_ID", "101"}, {"Regular", "1"}},
            {{"First_Name", "Unsure"}, {"Current_Service_ID", "101"}, {"Regular", "perhaps"}},
        }));

    EXPECT_TRUE(Start().IsOpen());
    EXPECT_THAT(ReadError(),
                testing::AllOf(Says("The client Undated"), Says("The service of the client Unsure")));
    EXPECT_THAT(ClientsWithServices(), ElementsAre("Gone|Cancelled|-|Regular|-|-", "Unsure|Active|-|-|-|-"));
}

} // namespace
} // namespace duzo::importing
