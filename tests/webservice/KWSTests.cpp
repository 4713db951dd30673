#include "webservice/KWS.h"

#include "Faults.h"
#include "platform/system/Files.h"
#include "platform/system/Programs.h"
#include "support/sandbox/HostPrograms.h"
#include "support/sandbox/Sandbox.h"

#include <QRegularExpression>
#include <QTcpServer>
#include <QThread>

namespace duzo::webservice {
namespace {

using standin::Record;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class WebClient : public SandboxTest {
protected:
    void LogIn(KWS& who, const QString& password = StandInServer::kPassword)
    {
        who.Login("sam", password, server.Address() + '/', kLiveDatabase, "QORVEL Live");
    }

    StandInServer server;
    KWS client;
};

TEST_F(WebClient, LogsInCallsWithItsSessionKeyAndLogsOutWhenReleased)
{
    {
        KWS second;
        LogIn(second);
        ASSERT_TRUE(second.IsLoggedOn());
        EXPECT_EQ(FailureOf([&] { LogIn(second); }), "Session already open or busy.");
        EXPECT_EQ(second.ExecuteXML("KestrosDuzo", "CopyClients").Row(2).Field("First_Name"), "Zoë");
    }

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 3);
    EXPECT_EQ(requests[0].fields, Record({{"Database_Name", "XRV4 Live"},
                                          {"User_Name", "sam"},
                                          {"Password", StandInServer::kPassword},
                                          {"Data", "QORVEL Live"}}));
    const Record noArguments{{"Session_Key", requests[1].Field("Session_Key")}, {"", ""}};
    EXPECT_EQ(requests[1].fields, noArguments);
    EXPECT_EQ(requests[2].method, "Sessions/Log_Out");
    EXPECT_EQ(requests[2].fields, noArguments);
}

TEST_F(WebClient, ALogInThatFailsSaysWhy)
{
    LogIn(client, "wrong");
    EXPECT_EQ(client.LastError(), "Invalid user name or password.");

    server.Answer("Sessions/Log_In", Reply::Fields({{"Authenticated", "true"}}));
    LogIn(client);
    EXPECT_EQ(client.LastError(), "The server did not accept the log-in.");

    server.Answer("Sessions/Log_In", Reply::BrokenXML());
    EXPECT_THROW(LogIn(client), Failure);

    server.Stop();
    LogIn(client);
    EXPECT_EQ(client.LastError(), "Connection failed: The server could not be reached.");

    client.Login("sam", "x", "file://localhost" + Path(), kLiveDatabase, "");
    EXPECT_THAT(client.LastError().toStdString(),
                AllOf(StartsWith("Connection failed"), HasSubstr("Protocol")));
    EXPECT_FALSE(client.IsLoggedOn());
}

TEST_F(WebClient, WithoutAUserNameTheServerIsNeverCalled)
{
    client.Login("", "", server.Address(), kLiveDatabase, "");
    EXPECT_TRUE(client.IsLoggedOn());
    client.Logout();
    EXPECT_TRUE(server.Requests().isEmpty());
}

TEST_F(WebClient, EveryFaultOfTheServerIsAClearFailure)
{
    const ShortWaits shortWaits;
    LogIn(client);
    for (const auto& [fault, told] : ServerFaults()) {
        server.Answer("KestrosDuzo/Upload_File", fault);
        EXPECT_THAT(FailureOf([&] { client.ExecuteXML("KestrosDuzo", "Upload_File"); }), HasSubstr(told));
    }
}

/// A TLS server of the machine's own on the loopback, with a certificate that it made for itself, which
/// writes down whatever it is sent.
class Impostor {
public:
    explicit Impostor(const QString& folder)
    {
        const QString key = folder + "/impostor.key";
        const QString certificate = folder + "/impostor.pem";
        const ProgramResult made =
            RunHostProgram("openssl",
                           {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out",
                            certificate, "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"},
                           std::chrono::seconds(60));
        EXPECT_EQ(made.exitCode, 0) << made.errors.toStdString();
        // Another program may take the free port first.
        for (int attempt = 0; attempt < 3 && !mServer; ++attempt) {
            QTcpServer free;
            free.listen(QHostAddress::LocalHost);
            mPort = free.serverPort();
            free.close();
            mServer.emplace("openssl",
                            QStringList{"s_server", "-accept", "127.0.0.1:" + QString::number(mPort), "-cert",
                                        certificate, "-key", key});
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
            while (!mServer->Output().contains("ACCEPT") && !mServer->Output().contains("rror") &&
                   std::chrono::steady_clock::now() < giveUp)
                QThread::msleep(20);
            if (!mServer->Output().contains("ACCEPT"))
                mServer.reset();
        }
        EXPECT_TRUE(mServer) << "The machine's TLS server did not start.";
    }

    QString Address() const { return "https://127.0.0.1:" + QString::number(mPort); }
    QByteArray Log() const { return mServer ? mServer->Output() : QByteArray(); }

private:
    quint16 mPort = 0;
    std::optional<HostProgram> mServer;
};

TEST_F(WebClient, ACertificateThatDoesNotVerifyIsRefused)
{
    const Impostor impostor(Path());

    client.Login("sam", StandInServer::kPassword, impostor.Address(), kLiveDatabase, "");

    EXPECT_EQ(client.LastError(), "Connection failed: The server's certificate could not be verified.");
    EXPECT_THAT(impostor.Log().toStdString(), AllOf(HasSubstr("ACCEPT"), Not(HasSubstr("HTTP/"))));
}

TEST_F(WebClient, ALargeFileArrivesIntact)
{
    QByteArray everyByte;
    for (int value = 0; value < 256; ++value)
        everyByte.append(static_cast<char>(value));
    const QByteArray file = everyByte.repeated(8'000);
    LogIn(client);

    client.ExecuteXML("KestrosDuzo", "Upload_File", {{"FileContent", Base64Encode(file)}});

    EXPECT_TRUE(server.Requests().last().File("FileContent") == file);
}

TEST_F(WebClient, TheLogHasOneLineAnEntryAndNoSecrets)
{
    client.Log("before there is a file");
    client.SetLogFile(Path("Log.txt"));
    client.Log("two\nlines");
    LogIn(client);
    client.ExecuteXML("KestrosDuzo", "Upload_File",
                      {{"FileName", "DATA.MDB"}, {"FileContent", QByteArray(900, 'Q')}});

    const std::string log = ReadFile(Path("Log.txt")).toStdString();
    // Lines end as text lines do on the system, with CR LF on Windows.
    const QRegularExpression firstLine(R"(\A2025\.03\.12 10:30:00 [0-9.]+ two lines\r?\n)");
    EXPECT_TRUE(firstLine.match(QString::fromStdString(log)).hasMatch()) << log;
    EXPECT_THAT(log,
                AllOf(HasSubstr("User_Name=sam"), HasSubstr("FileName=DATA.MDB, FileContent=(900 bytes)")));
    EXPECT_THAT(log, Not(HasSubstr(StandInServer::kPassword)));
    EXPECT_THAT(log, Not(HasSubstr(server.Requests().last().Field("Session_Key").toStdString())));
}

} // namespace
} // namespace duzo::webservice
