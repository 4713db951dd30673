#include "platform/system/Folders.h"
#include "standin/StandInServer.h"
#include "support/harness/Harness.h"

namespace duzo::setup {
namespace {

using standin::Reply;
using testing::ElementsAre;

class ServiceDownload : public ProgramTest {
protected:
    ServiceDownload()
    {
        AddService("Own service");
        server.WriteSettingsFile(ProgramFolder() + "/kj.ini");
        Launch();
    }

    static standin::Record Offer(const char* division, const char* divisionName, const char* name)
    {
        return {{"Service_Group_ID", division},
                {"Service_Group_Name", divisionName},
                {"Name", name},
                {"Code", "X"}};
    }

    Window Download(const Reply& reply)
    {
        server.Answer("Services/Get_Services", reply);
        if (!IsOpen("frmServices"))
            Menu("Setup", "Services");
        AnswerNext(Yes);
        return Front().Click("cmdDownload");
    }

    static std::vector<QString> Services()
    {
        return ExecuteSQL("SELECT Service FROM Services").List<QString>();
    }

    standin::StandInServer server;
};

TEST_F(ServiceDownload, ReplacesTheServicesWithThoseOfOneDivision)
{
    const Window window = Download(
        Reply::Rows({Offer("1", "Lawns", "Mow"), Offer("2", "Homes", "Dust"), Offer("1", "Lawns", "Edge")}));
    EXPECT_EQ(window.Items("cboDivisions"), (QStringList{"Lawns", "Homes", "Lawns"}));
    AnswerNext(Yes);
    window.Click("cmdDownload");
    EXPECT_EQ(ReadMessage(), "Please select a division.");

    window.Pick("cboDivisions", 2);
    AnswerNext(Yes);
    const Window services = window.Click("cmdDownload");
    EXPECT_EQ(ReadMessage(), "Done");
    EXPECT_THAT(services.Grid("fgServices").Column("Service"), ElementsAre("Edge", "Mow"));
}

TEST_F(ServiceDownload, AFailureLeavesTheServicesAsTheyWere)
{
    const Window window = Download(Reply::Rows({Offer("1", "Lawns", "Mow")})).Pick("cboDivisions", 0);
    {
        const auto refusal = RefuseStatement("INSERT ON Services");
        AnswerNext(Yes);
        window.Click("cmdDownload");
        EXPECT_NE(ReadError(), "");
    }
    window.Click("cmdClose");

    for (const Reply& reply : {Reply::Rows({Offer("one", "Lawns", "Mow")}), Reply::BrokenXML()}) {
        EXPECT_EQ(Download(reply).Name(), "frmServices");
        EXPECT_TRUE(ReadMessage().startsWith("The services could not be downloaded."));
    }
    EXPECT_THAT(Services(), ElementsAre("Own service"));
}

} // namespace
} // namespace duzo::setup
