#include "webservice/KWS.h"

#include "Faults.h"
#include "platform/system/Files.h"
#include "platform/system/Programs.h"
#include "support/sandbox/HostPrograms.h"
#include "support/sandbox/Sandbox.h"
#include "support/sandbox/TrustedRoots.h"

#include <QRegularExpression>
#include <QTcpServer>
#include <QThread>
#include <QUuid>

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

/// Runs the machine's openssl, and fails the test where it fails.
void Openssl(const QStringList& arguments)
{
    const ProgramResult run = RunHostProgram("openssl", arguments, std::chrono::seconds(60));
    EXPECT_EQ(run.exitCode, 0) << arguments.join(' ').toStdString() << ": " << run.errors.toStdString();
}

/// An authority of the test's own, which issues certificates for one key of a server. Each is named as no
/// other is, unless it is given another's name: tests that run at once share the roots that Windows trusts.
class Authority {
public:
    explicit Authority(const QString& folder,
                       const QString& name = "Test Root " +
                                             QUuid::createUuid().toString(QUuid::WithoutBraces))
        : mFolder(folder), mName(name)
    {
        EnsureFolder(mFolder);
        Openssl({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", mFolder + "/root.key", "-out",
                 Root(), "-days", "2", "-subj", "/CN=" + mName, "-addext",
                 "basicConstraints=critical,CA:TRUE", "-addext", "keyUsage=critical,keyCertSign,cRLSign"});
        Openssl({"req", "-newkey", "rsa:2048", "-nodes", "-keyout", Key(), "-out", mFolder + "/server.csr",
                 "-subj", "/CN=server"});
        // What openssl's own authority needs to sign with dates of its choosing.
        const QString host = PathForHost(mFolder);
        WriteFileSafely(mFolder + "/index.txt", "");
        WriteFileSafely(mFolder + "/serial", "01\n");
        WriteFileSafely(mFolder + "/authority.cnf", QString("[ca]\ndefault_ca = test\n"
                                                            "[test]\ndatabase = %1/index.txt\n"
                                                            "new_certs_dir = %1\nserial = %1/serial\n"
                                                            "default_md = sha256\npolicy = any\n"
                                                            "unique_subject = no\n"
                                                            "[any]\ncommonName = supplied\n")
                                                        .arg(host)
                                                        .toUtf8());
    }

    QString Name() const { return mName; }
    QString Root() const { return mFolder + "/root.pem"; }
    QString Key() const { return mFolder + "/server.key"; }

    /// A certificate for the server's key, made out to `name` with these extensions, one a line, and valid
    /// as `validity` says in openssl's arguments.
    QString Issue(const QString& name, const QString& extensions, const QStringList& validity)
    {
        const QString serial = QString::number(++mIssued);
        const QString certificate = mFolder + "/server" + serial + ".pem";
        WriteFileSafely(mFolder + "/server" + serial + ".ext", extensions.toUtf8());
        Openssl(QStringList{"ca", "-batch", "-notext", "-config", mFolder + "/authority.cnf", "-cert", Root(),
                            "-keyfile", mFolder + "/root.key", "-in", mFolder + "/server.csr", "-subj",
                            "/CN=" + name, "-extfile", mFolder + "/server" + serial + ".ext", "-out",
                            certificate} +
                validity);
        return certificate;
    }

private:
    QString mFolder;
    QString mName;
    int mIssued = 0;
};

const QStringList kCurrent{"-days", "2"};
const QStringList kExpired{"-startdate", "20200101000000Z", "-enddate", "20200201000000Z"};
const QStringList kNotYetValid{"-startdate", "20400101000000Z", "-enddate", "20400201000000Z"};

/// A TLS server of the machine's own on the loopback, which shows this certificate and writes down whatever
/// it is sent, and answers nothing.
class TlsServer {
public:
    TlsServer(const QString& certificate, const QString& key)
    {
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

    /// The server's address, with its host written as `host`, which must lead to the loopback.
    QString Address(const QString& host = "127.0.0.1") const
    {
        return "https://" + host + ':' + QString::number(mPort);
    }
    QByteArray Log() const { return mServer ? mServer->Output() : QByteArray(); }

private:
    quint16 mPort = 0;
    std::optional<HostProgram> mServer;
};

/// The message of a certificate refused for this reason.
QString Refused(const char* reason)
{
    return QString("Connection failed: The server's certificate could not be verified") + reason;
}

const char* const kUntrusted = ": it does not come from an authority that this computer trusts.";

TEST_F(WebClient, ACertificateThatDoesNotVerifyIsRefused)
{
    Authority untrusted(Path("untrusted"));
    // A root that was trusted for a while is trusted no longer.
    {
        const TrustedRoot once(untrusted.Root());
    }
    const TlsServer impostor(untrusted.Issue("127.0.0.1", "subjectAltName=IP:127.0.0.1", kCurrent),
                             untrusted.Key());

    client.Login("sam", StandInServer::kPassword, impostor.Address(), kLiveDatabase, "");

    EXPECT_EQ(client.LastError(), Refused(kUntrusted));
    EXPECT_THAT(impostor.Log().toStdString(), AllOf(HasSubstr("ACCEPT"), Not(HasSubstr("HTTP/"))));
}

TEST_F(WebClient, OnlyACurrentCertificateForTheServersNameFromATrustedRootIsAccepted)
{
    const ShortWaits shortWaits;
    Authority authority(Path("trusted"));
    const TrustedRoot trusted(authority.Root());
    Authority impostor(Path("impostor"), authority.Name());
    const char* const kAnotherServer = ": it is made out to another server.";
    const char* const kOutOfDate = ": it has expired, or is not valid yet.";
    const struct {
        const char* what;
        Authority& issuer;
        QString name;
        QString extensions;
        QStringList validity;
        QString host;           ///< as the server's address is written
        const char* refusedFor; ///< empty where the certificate is taken
    } certificates[] = {
        {"for the address", authority, "127.0.0.1", "subjectAltName=IP:127.0.0.1,DNS:localhost", kCurrent,
         "127.0.0.1", ""},
        {"for the name", authority, "localhost", "subjectAltName=DNS:localhost", kCurrent, "localhost", ""},
        {"for another name", authority, "elsewhere.example", "subjectAltName=DNS:elsewhere.example", kCurrent,
         "localhost", kAnotherServer},
        {"for a name, reached by address", authority, "elsewhere.example",
         "subjectAltName=DNS:elsewhere.example", kCurrent, "127.0.0.1", kAnotherServer},
        {"for the address, reached by name", authority, "127.0.0.1", "subjectAltName=IP:127.0.0.1", kCurrent,
         "localhost", kAnotherServer},
        {"for another address", authority, "127.0.0.2", "subjectAltName=IP:127.0.0.2", kCurrent, "127.0.0.1",
         kAnotherServer},
        {"for the address written as a name", authority, "127.0.0.1", "subjectAltName=DNS:127.0.0.1",
         kCurrent, "127.0.0.1", kAnotherServer},
        {"expired", authority, "localhost", "subjectAltName=DNS:localhost", kExpired, "localhost",
         kOutOfDate},
        {"not yet valid", authority, "127.0.0.1", "subjectAltName=IP:127.0.0.1", kNotYetValid, "127.0.0.1",
         kOutOfDate},
        {"for clients alone", authority, "127.0.0.1",
         "subjectAltName=IP:127.0.0.1\nextendedKeyUsage=clientAuth", kCurrent, "127.0.0.1", "."},
        {"from an authority of the trusted one's name", impostor, "localhost", "subjectAltName=DNS:localhost",
         kCurrent, "localhost", kUntrusted},
    };
    for (const auto& [what, issuer, name, extensions, validity, host, refusedFor] : certificates) {
        SCOPED_TRACE(what);
        const TlsServer server(issuer.Issue(name, extensions, validity), issuer.Key());

        client.Login("sam", StandInServer::kPassword, server.Address(host), kLiveDatabase, "");

        // The server answers nothing, so a request that it was sent goes unanswered.
        const std::string log = server.Log().toStdString();
        if (!*refusedFor) {
            EXPECT_EQ(client.LastError(), "Connection failed: The server did not answer in time.");
            EXPECT_THAT(log, HasSubstr("POST /Sessions.asmx/Log_In HTTP/"));
        } else {
            EXPECT_EQ(client.LastError(), Refused(refusedFor));
            EXPECT_THAT(log, AllOf(HasSubstr("ACCEPT"), Not(HasSubstr("HTTP/"))));
        }
    }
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
