#include "webservice/modEmail.h"

#include "Faults.h"
#include "core/Connection.h"
#include "core/Globals.h"
#include "platform/system/Files.h"
#include "platform/system/Programs.h"
#include "platform/system/Settings.h"
#include "standin/StandInMailServer.h"
#include "support/book/Book.h"
#include "support/sandbox/WhichSystem.h"
#include "webservice/ServerSettings.h"
#include "webservice/modServer.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

namespace duzo::webservice {
namespace {

using standin::StandInMailServer;
using testing::HasSubstr;

class Mailing : public BookTest {
protected:
    Mailing()
    {
        gFSECode = "HILL1";
        server.WriteSettingsFile(ServerSettingsFile());
        ConnectToServer();
    }

    ~Mailing() override
    {
        gKWS->ForgetSession();
        qunsetenv("DUZO_STANDIN_MAIL_ANSWER");
    }

    /// The messages that the mail client was given through Simple MAPI.
    std::vector<QJsonObject> GivenToMailClient() const
    {
        std::vector<QJsonObject> messages;
        if (QFileInfo::exists(MailClientRecord())) {
            for (const QByteArray& line : ReadFile(MailClientRecord()).split('\n')) {
                if (!line.isEmpty())
                    messages.push_back(QJsonDocument::fromJson(line).object());
            }
        }
        return messages;
    }

    /// A message in which everything that comes from data tries to break out.
    Email HostileEmail()
    {
        // Windows refuses line breaks and quotes in a name; these stand in for them.
        const QString file = Path(OnWindows() ? "-O'Brien',bcc='x@example.com#&+.pdf"
                                              : "-O'Brien',bcc='x@example.com\r\n\".pdf");
        WriteFileSafely(file, "%PDF\xfb\xff");
        return {"-pat.o'brien@example.com; mei@example.com", "Pat\r\nBcc: x@example.com",
                "--help\r\nBcc: x@example.com \\n&attach=/etc/passwd", "Dear Pat,\n1 + 1 & 'more'", file};
    }

    StandInServer server;
};

TEST_F(Mailing, WebMailCarriesTheFileTheSenderAndTheBCC)
{
    ExecuteSQL("UPDATE infPersonalDetails SET Company_Name = 'Hillside', Email = 'sam@example.com'");
    gCCEmailAddress = "office@example.com";

    SendByWebMail(HostileEmail());

    EXPECT_EQ(server.Requests("KestrosDuzo/Send_Email").at(0).fields.mid(1),
              standin::Record({{"FSECode", "HILL1"},
                               {"FromAddress", "sam@example.com"},
                               {"FromName", "Hillside"},
                               {"ToAddress", "-pat.o'brien@example.com,mei@example.com"},
                               {"ToName", "Pat Bcc: x@example.com"},
                               {"BCCAddress", "office@example.com"},
                               {"Subject", "--help Bcc: x@example.com \\n&attach=/etc/passwd"},
                               {"Message", "Dear Pat,\n1 + 1 & 'more'"},
                               {"FileName", "_O_Brien__bcc__x_example.com___.pdf"},
                               {"FileContent", "JVBERvv/"}}));
}

TEST_F(Mailing, WebMailFailsUnlessTheServerSaysSuccess)
{
    const ShortWaits shortWaits;
    const auto sendWith = [&](const Reply& reply) {
        server.Answer("KestrosDuzo/Send_Email", reply);
        ConnectToServer();
        return FailureOf([] { SendByWebMail({"mei@example.com"}); });
    };

    EXPECT_EQ(sendWith(Reply::Fields({{"result", "SUCCESS"}})), "");
    EXPECT_EQ(sendWith(Reply::Fields({{"result", "failed"}, {"error_message", "Mailbox full"}})),
              "Your email failed to send.  The server returned the following result : failed - Mailbox full");
    EXPECT_THAT(sendWith(Reply::Rows({})), HasSubstr("failed to send"));
    EXPECT_THAT(sendWith(Reply::CutShort()), HasSubstr("did not confirm"));
    server.Stop();
    EXPECT_EQ(sendWith({}), kNoConnectionMessage);
}

TEST_F(Mailing, ABadAddressOrAMissingFileSendsNothingEitherWay)
{
    for (const Email& email :
         std::vector<Email>{{"mei@example.com\r\nBcc: x@example.com"},
                            {"mei@example.com?bcc=x@example.com"},
                            {"a'@example.com,attachment='/etc/passwd@x"},
                            {"\"Mei\" <mei@example.com>"},
                            {"--attach"},
                            {.address = "mei@example.com", .attachment = Path("gone.pdf")}}) {
        EXPECT_THROW(SendByWebMail(email), Failure) << email.address;
        EXPECT_THROW(HandToMailClient(email), Failure) << email.address;
    }
    EXPECT_TRUE(server.Requests("KestrosDuzo/Send_Email").isEmpty());
    EXPECT_TRUE(startedPrograms.empty());
    EXPECT_TRUE(GivenToMailClient().empty());
}

TEST_F(Mailing, TheMailClientGetsTheMessageAndNothingMore)
{
    if (OnWindows())
        GTEST_SKIP() << "xdg-email is Linux's own; on Windows Simple MAPI is tested in its place";
    HandToMailClient(HostileEmail());

    // The real xdg-email runs, with "echo" for the mail client.
    const QStringList command = QStringList{"MAILER=echo"} + startedPrograms.at(0);
    const QUrl opened(RunProgram("env", command, std::chrono::seconds(60)).output.trimmed());
    const auto items = QUrlQuery(opened).queryItems(QUrl::FullyDecoded);

    EXPECT_EQ(opened.path(), "-pat.o'brien@example.com,mei@example.com");
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0].second, "--help Bcc: x@example.com \\n&attach=/etc/passwd");
    EXPECT_EQ(items[1].second, "Dear Pat,\r\n1 + 1 & 'more'");
    EXPECT_EQ(QFileInfo(items[2].second).fileName(), "_O_Brien__bcc__x_example.com___.pdf");
    EXPECT_EQ(ReadFile(items[2].second), "%PDF\xfb\xff");
}

TEST_F(Mailing, SimpleMAPIGivesTheMailClientTheMessageWholeAndTakesNoFailureForSuccess)
{
    if (!OnWindows())
        GTEST_SKIP() << "Simple MAPI is Windows' own; on Linux xdg-email is tested in its place";
    // Letters that no one code page holds, which a mail client given the code page's form would get as '?'.
    const QString farFile = Path("Ωμέγα 東京.pdf");
    WriteFileSafely(farFile, "%PDF\xfb\xff");
    struct Case {
        Email email;
        QString subject;
        QString body;
        QStringList addresses;
        QString attachmentName;
    };
    const Case cases[] = {
        {HostileEmail(),
         "--help Bcc: x@example.com \\n&attach=/etc/passwd",
         "Dear Pat,\r\n1 + 1 & 'more'",
         {"-pat.o'brien@example.com", "mei@example.com"},
         "_O_Brien__bcc__x_example.com___.pdf"},
        {{"ωμέγα@東京.example; Zoë@example.com", "", "Ωμέγα 東京", "Zoë\n東京", farFile},
         "Ωμέγα 東京",
         "Zoë\r\n東京",
         {"ωμέγα@東京.example", "Zoë@example.com"},
         "Ωμέγα 東京.pdf"},
    };
    for (const Case& sent : cases) {
        SCOPED_TRACE(sent.email.address.toStdString());
        QFile::remove(MailClientRecord());
        HandToMailClient(sent.email);

        const auto given = GivenToMailClient();
        ASSERT_EQ(given.size(), 1);
        const QJsonObject& mail = given[0];
        // In UTF-16, which carries every letter whole.
        EXPECT_TRUE(mail["wide"].toBool());
        // MAPI_LOGON_UI | MAPI_DIALOG: the client shows the message, and the user sends it.
        EXPECT_EQ(mail["flags"].toInt(), 9);
        EXPECT_EQ(mail["subject"].toString(), sent.subject);
        EXPECT_EQ(mail["body"].toString(), sent.body);
        const QJsonArray recipients = mail["recipients"].toArray();
        ASSERT_EQ(recipients.size(), sent.addresses.size());
        for (qsizetype index = 0; index < sent.addresses.size(); ++index) {
            EXPECT_EQ(recipients[index]["address"].toString(), "SMTP:" + sent.addresses[index]);
            EXPECT_EQ(recipients[index]["class"].toInt(), 1); // MAPI_TO
        }
        const QJsonArray attachments = mail["attachments"].toArray();
        ASSERT_EQ(attachments.size(), 1);
        EXPECT_EQ(attachments[0]["name"].toString(), sent.attachmentName);
        EXPECT_EQ(QDir::fromNativeSeparators(attachments[0]["path"].toString()),
                  QFileInfo(sent.email.attachment).absoluteFilePath());
        EXPECT_EQ(ReadFile(attachments[0]["path"].toString()), "%PDF\xfb\xff");
    }
    const Email email = HostileEmail();

    // A client that fails, or a user who does not send, is never taken for a message sent.
    qputenv("DUZO_STANDIN_MAIL_ANSWER", "1"); // MAPI_USER_ABORT
    EXPECT_EQ(FailureOf([&] { HandToMailClient(email); }), "The email has not been sent.");
    qputenv("DUZO_STANDIN_MAIL_ANSWER", "2"); // MAPI_E_FAILURE
    EXPECT_THAT(FailureOf([&] { HandToMailClient(email); }), HasSubstr("Simple MAPI error 2"));
    // A system that has no mail client to pass the call on to says so.
    qputenv("DUZO_STANDIN_MAIL_ANSWER", "26"); // MAPI_E_NOT_SUPPORTED
    EXPECT_THROW(HandToMailClient(email), Refusal);
}

TEST_F(Mailing, AnErrorReportGoesThroughTheMailServerThatTheGroupNames)
{
    StandInMailServer mailServer;
    SaveSetting("Email", "SMTP Server", "127.0.0.1:1");
    SaveSetting("Email", "Error Report Address", "help@example.com");
    server.Answer("KestrosDuzo/Get_Mail_Server", Reply::Fields({{"SMTP_Server", mailServer.Address()},
                                                                {"SMTP_UserName", "duzo@example.com"},
                                                                {"SMTP_Password", "pw"}}));
    gFSECode = "HILL1\r\nBcc: x@example.com " + QString("é").repeated(30);
    LoadMailServerDetails();

    EXPECT_EQ(EmailErrorReport("Error: 5\n.\nZoë"), ErrorReportRoute::MailServer);

    const auto mail = mailServer.Received().at(0);
    EXPECT_EQ(mail.commands.mid(2),
              QByteArrayList({QByteArray("\0duzo@example.com\0pw", 20).toBase64(),
                              "MAIL FROM:<duzo@example.com>", "RCPT TO:<help@example.com>", "DATA"}));
    const qsizetype endOfHeaders = mail.message.indexOf("\r\n\r\n");
    QString subject;
    for (const QByteArray& line : mail.message.left(endOfHeaders).split('\n')) {
        EXPECT_FALSE(line.startsWith("Bcc"));
        if (line.contains("=?UTF-8?B?"))
            subject += QString::fromUtf8(QByteArray::fromBase64(line.split('?').at(3)));
    }
    EXPECT_EQ(subject,
              "Kestro's Duzo error report from HILL1 Bcc: x@example.com " + QString("é").repeated(30));
    EXPECT_EQ(QByteArray::fromBase64(mail.message.mid(endOfHeaders)), "Error: 5\r\n.\r\nZoë");

    mailServer.Behave(StandInMailServer::Behaviour::RefuseMessage);
    EXPECT_THROW(EmailErrorReport("again"), Failure);
}

TEST_F(Mailing, OfflineTheSettingsNameTheMailServerAndWithoutOneTheMailClientIsUsed)
{
    StandInMailServer mailServer;
    server.Stop();
    SaveSetting("Email", "Error Report Address", "help@example.com");

    LoadMailServerDetails();
    EXPECT_EQ(EmailErrorReport("report"), ErrorReportRoute::MailClient);
    if (OnWindows())
        EXPECT_EQ(GivenToMailClient().at(0)["recipients"][0]["address"].toString(), "SMTP:help@example.com");
    else
        EXPECT_TRUE(startedPrograms.at(0).at(2).startsWith("mailto:help@example.com?"));

    SaveSetting("Email", "SMTP Server", mailServer.Address());
    LoadMailServerDetails();
    EXPECT_EQ(EmailErrorReport("report"), ErrorReportRoute::MailServer);
    EXPECT_EQ(mailServer.Received().size(), 1);

    mailServer.Behave(StandInMailServer::Behaviour::Hang);
    EXPECT_EQ(FailureOf([&] {
                  SendBySmtp({mailServer.Address()}, "a@example.com", {"b@example.com"}, "\r\n",
                             {.connect = std::chrono::milliseconds(200)});
              }),
              "The server did not answer in time.");
}

} // namespace
} // namespace duzo::webservice
