#include "webservice/modServer.h"

#include "Faults.h"
#include "core/Globals.h"
#include "platform/system/FileRights.h"
#include "platform/system/Paths.h"
#include "support/sandbox/FileRights.h"
#include "support/sandbox/Sandbox.h"
#include "support/sandbox/WhichSystem.h"
#include "webservice/ServerSettings.h"

namespace duzo::webservice {
namespace {

class ServerSession : public SandboxTest {
protected:
    ServerSession()
    {
        gFSECode = "HILL1";
        gEnableWebServices = true;
        server.WriteSettingsFile(ServerSettingsFile());
        EXPECT_TRUE(ConnectToServer());
    }

    ~ServerSession() override { gKWS->ForgetSession(); }

    StandInServer server;
};

TEST_F(ServerSession, TheSettingsFileBecomesPrivateAndWithoutItNothingIsCalled)
{
    EXPECT_FALSE(OthersHaveRights(ServerSettingsFile()));
    // Others may read it on Windows; elsewhere change it, which is a right all the same.
    if (OnWindows())
        MakeReadableByAll(ServerSettingsFile());
    else
        QFile::setPermissions(ServerSettingsFile(), QFile::ReadOwner | QFile::WriteOwner | QFile::WriteOther);
    EXPECT_TRUE(OthersHaveRights(ServerSettingsFile()));
    EXPECT_TRUE(ConnectToServer());
    EXPECT_FALSE(OthersHaveRights(ServerSettingsFile()));

    QFile::remove(ServerSettingsFile());
    EXPECT_FALSE(ConnectToServer());
    EXPECT_FALSE(CallWebMethod("Services", "Get_Services"));
    EXPECT_FALSE(gServerConnected);
    EXPECT_EQ(LastServerError(), "No server address is set in " + ShownPath(ServerSettingsFile()) + '.');
    EXPECT_EQ(server.Requests().size(), 2);
}

TEST_F(ServerSession, ActivityIsSentOnlyWithACodeAndWithWebServicesEnabled)
{
    LogActivity("Diary");
    const auto sent = server.Requests().last();
    EXPECT_EQ(sent.fields,
              standin::Record(
                  {{"Session_Key", sent.Field("Session_Key")}, {"FSECode", "HILL1"}, {"Activity", "Diary"}}));

    gEnableWebServices = false;
    LogActivity("switched off");
    gEnableWebServices = true;
    for (const char* none : {"", "  ", "[Not Set]"}) {
        gFSECode = none;
        LogActivity("no code");
    }
    EXPECT_EQ(server.Activities(), QStringList{"Diary"});
}

TEST_F(ServerSession, AServerThatHangsIsWaitedForOnceUntilTheUserReconnects)
{
    const ShortWaits shortWaits;
    server.Answer("KestrosDuzo/LogKestrosDuzoActivity", Reply::Hang());
    server.Answer("Sessions/Log_In", Reply::Hang());

    LogActivity("first");
    LogActivity("second");
    EXPECT_FALSE(IsServerAvailable());
    EXPECT_FALSE(gServerConnected);
    EXPECT_EQ(server.Requests().size(), 2);

    EXPECT_FALSE(ConnectToServer());
    LogActivity("third");
    EXPECT_EQ(server.Requests().size(), 3);

    server.AnswerAsUsual();
    EXPECT_TRUE(ConnectToServer());
    LogActivity("fourth");
    EXPECT_EQ(server.Activities(), QStringList({"first", "fourth"}));
}

TEST_F(ServerSession, ABadOrBrokenOffReplyFailsOnlyItsOwnCall)
{
    for (const auto& [fault, told] : ServerFaults()) {
        if (fault.delivery == Reply::Delivery::Hang)
            continue;
        server.Answer("Services/Get_Services", fault);

        EXPECT_FALSE(CallWebMethod("Services", "Get_Services"));
        EXPECT_THAT(LastServerError().toStdString(), testing::HasSubstr(told));
        EXPECT_TRUE(CallWebMethod("KestrosDuzo", "CopyServices")) << told;
    }
    EXPECT_EQ(server.Requests("Sessions/Log_In").size(), 1);
}

TEST_F(ServerSession, AnExpiredSessionIsRenewedButNotForEver)
{
    server.ExpireSessions();
    EXPECT_TRUE(CallWebMethod("Services", "Get_Services"));
    EXPECT_EQ(server.Requests("Sessions/Log_In").size(), 2);

    server.Answer("Services/Get_Services", Reply::HttpError(401));
    EXPECT_FALSE(CallWebMethod("Services", "Get_Services"));
    EXPECT_FALSE(IsServerAvailable());
    EXPECT_EQ(server.Requests("Sessions/Log_In").size(), 3);
}

TEST_F(ServerSession, AnotherUsersSessionReplacesItOnlyOnceThatWorks)
{
    const auto sessionInUse = [&] {
        LogActivity("probe");
        return server.Requests().last().Field("Session_Key");
    };
    const QString first = sessionInUse();

    EXPECT_FALSE(LogInAs("sam", "wrong"));
    EXPECT_EQ(sessionInUse(), first);

    EXPECT_TRUE(LogInAs("sam", StandInServer::kPassword));
    EXPECT_NE(sessionInUse(), first);
    const auto logOuts = server.Requests("Sessions/Log_Out");
    ASSERT_EQ(logOuts.size(), 1);
    EXPECT_EQ(logOuts[0].Field("Session_Key"), first);
}

} // namespace
} // namespace duzo::webservice
