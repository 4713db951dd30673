#include "ClientWindowTest.h"

namespace duzo::clients {
namespace {

class ClientServicesPage : public ClientWindowTest {
protected:
    /// Opens the window, and enters fortnightly mowing as the main service.
    Window EnterMowing()
    {
        const Window window = OpenClient(client);
        window.Type("cmbService", "m");
        window.Enter("txtPrice", "55");
        window.Pick("cmbJobType", "Regular");
        window.Enter("cmbFrequency", "14");
        window.Pick("cmbEmployee", "Default");
        window.EnterDate("dtpServiceNextVisit", "2025-03-14");
        return window;
    }

    const ServiceID mowing = AddService("Mowing");
    const ServiceID edging = AddService("Edging");
};

TEST_F(ClientServicesPage, AServiceThatFollowsTheMainOneIsScheduledWithIt)
{
    const Window window = EnterMowing();
    EXPECT_FALSE(window.IsShown("chkSameScheduleAsMain"));
    window.Click("cmdAddNewService");
    window.Pick("cmbService", "Edging");
    window.Enter("txtPrice", "10.5");
    window.Tick("chkSameScheduleAsMain");
    EXPECT_FALSE(window.IsShown("cmbJobType"));
    EXPECT_THAT(window.Items("tabServices"), ElementsAre("Mowing", "Edging"));

    window.Click("cmdReSchedule");
    window.Click("cmdReSchedule");

    const auto jobs = window.Grid("grdFutureDuzo").Rows();
    ASSERT_EQ(jobs.size(), 7u);
    EXPECT_EQ(jobs[1], "28/03/2025 | MOW, EDG, $65.50 |  | JOB");
    EXPECT_EQ(CountRows("Client_Services WHERE Status = 'Regular' AND Frequency = 14"), 2);
}

TEST_F(ClientServicesPage, TheMainServiceComesFirstAndGoesLast)
{
    OpenClient(client).Click("cmdAddNewService");
    EXPECT_EQ(ReadMessage(), "Please enter the main service first before adding a new one.");

    const Window window = EnterMowing();
    window.Click("cmdAddNewService");
    window.Pick("cmbService", "Edging");
    window.Tick("chkSameScheduleAsMain");
    window.Pick("tabServices", 0);
    window.Click("cmdRemoveService");
    EXPECT_THAT(ReadMessage().toStdString(), HasSubstr("other services are dependent on this"));

    window.Pick("tabServices", 1);
    window.Tick("chkSameScheduleAsMain", false);
    window.Pick("tabServices", 0);
    window.Click("cmdRemoveService");
    EXPECT_THAT(window.Items("tabServices"), ElementsAre("Edging"));
    EXPECT_EQ(window.Text("cmbFrequency"), "14");

    window.Click("cmdRemoveService");
    EXPECT_EQ(CountRows("Client_Services"), 0);
}

TEST_F(ClientServicesPage, LookingAtAServiceLeavesItFollowingTheSameOne)
{
    const auto add = [&](ClientServiceID follows) {
        return ExecuteSQL("INSERT INTO Client_Services (Client_ID, Other_Schedule_Client_Service_ID) "
                          "VALUES (?, ?)",
                          client, follows)
            .InsertedKey<ClientServiceID>();
    };
    add({});
    const auto second = add({});
    add(second);

    OpenClient(client).Pick("tabServices", 2).Click("cmdSave");

    EXPECT_EQ(
        Stored("SELECT MAX(Other_Schedule_Client_Service_ID) FROM Client_Services").As<ClientServiceID>(),
        second);
}

TEST_F(ClientServicesPage, AnotherClientInTheSharedWindowStartsAtItsMainService)
{
    const ClientID other = AddClient("Other");
    for (const auto& [owner, services] :
         {std::pair{client, std::array{mowing, edging}}, std::pair{other, std::array{edging, mowing}}}) {
        for (const ServiceID service : services)
            InsertRow("Client_Services", {{"Client_ID", owner}, {"Service_ID", service}});
    }
    const Window shared = Do([this] { Navigate().OpenClientInSharedWindow(client); });
    shared.Pick("tabServices", 1);

    Do([=] { Navigate().OpenClientInSharedWindow(other); });

    EXPECT_EQ(shared.Text("tabServices"), "Edging");
    EXPECT_FALSE(shared.IsShown("chkSameScheduleAsMain"));
}

TEST_F(ClientServicesPage, NinetyNineServicesHaveTabsAndTheHundredthEndsTheAddingUntilOneGoes)
{
    for (int service = 0; service < 99; ++service)
        InsertRow("Client_Services", {{"Client_ID", client}, {"Service_ID", mowing}});
    const Window window = OpenClient(client);
    EXPECT_EQ(window.Items("tabServices").size(), 99);

    window.Click("cmdAddNewService");

    EXPECT_EQ(CountRows("Client_Services"), 100);
    EXPECT_EQ(window.Items("tabServices").size(), 99);
    EXPECT_FALSE(window.IsEnabled("cmdAddNewService"));

    window.Click("cmdRemoveService");
    EXPECT_TRUE(window.IsEnabled("cmdAddNewService"));
}

TEST_F(ClientServicesPage, ABadPriceOrFrequencyHoldsTheFocusAndTheSave)
{
    const Window window = EnterMowing();
    const struct {
        const char *field, *bad, *message, *good;
    } cases[] = {
        {"txtPrice", "-", "", "12.345"},
        {"cmbFrequency", "", "Please enter or select a valid frequency.", "1"},
        {"cmbFrequency", "366", "Please enter a value between 1 - 365.", "3x65"},
    };
    for (const auto& [field, bad, message, good] : cases) {
        window.Type(field, bad);
        window.Click("cmdSave");
        EXPECT_EQ(ReadMessage(), message);
        EXPECT_EQ(window.Focused(), field);
        window.Enter(field, good);
    }
    EXPECT_EQ(CountRows("Client_Services"), 0);

    window.Click("cmdSave");
    EXPECT_EQ(Stored("SELECT Price FROM Client_Services WHERE Frequency = 365").Amount(), 12.35_dollars);
}

TEST_F(ClientServicesPage, ACancelledServiceStaysCancelledUntilAJobTypeIsPicked)
{
    InsertRow("Client_Services",
              {{"Client_ID", client}, {"Service_ID", mowing}, {"Status", "Cancelled"}, {"Frequency", 7}});
    const Window window = OpenClient(client);
    EXPECT_EQ(window.Text("cmbJobType"), "");
    window.Type("txtJobNotes", "Dog");
    window.Click("cmdSave");
    EXPECT_EQ(CountRows("Client_Services WHERE Status = 'Cancelled' AND Notes = 'Dog' AND Frequency = 7"), 1);

    window.Pick("cmbJobType", "Casual");
    window.Click("cmdSave");
    EXPECT_EQ(CountRows("Client_Services WHERE Status = 'Casual' AND Frequency = 0"), 1);
}

TEST_F(ClientServicesPage, TheScheduleIsMadeDespiteRefusedDetailsAndAfterAFailedAttempt)
{
    const Window window = EnterMowing();
    {
        const auto refusal = RefuseStatement("INSERT ON Diary");
        window.Click("cmdReSchedule");
        EXPECT_THAT(ReadError().toStdString(), HasSubstr("Refused"));
        EXPECT_EQ(CountRows("Client_Services"), 0);
    }

    window.Type("txtDisplayName", "");
    window.Click("cmdReSchedule");

    EXPECT_EQ(ReadMessage(), "Please enter the Billing name/Display name.");
    EXPECT_EQ(StoredOfClient("Display_Name").Text(), "Ng");
    EXPECT_EQ(window.Grid("grdFutureDuzo").RowCount(), 7);
}

} // namespace
} // namespace duzo::clients
