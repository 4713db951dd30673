#include "Faults.h"
#include "core/ProgramFiles.h"
#include "core/windows/frmErrorHandler.h"
#include "platform/system/Files.h"
#include "platform/system/Paths.h"
#include "platform/system/Programs.h"
#include "platform/system/Settings.h"
#include "standin/StandInMailServer.h"
#include "support/harness/Harness.h"
#include "webservice/ServerSettings.h"
#include "webservice/modServer.h"
#include "webservice/windows/dlgVerifyFSECode.h"
#include "webservice/windows/frmEmailingServices.h"

namespace duzo::webservice {
namespace {

using testing::ElementsAre;

/// The program, started with an account on the stand-in server.
class Online : public FirstRunTest {
protected:
    Online()
    {
        OpenNewBook();
        SkipStartUpQuestions();
        ExecuteSQL("UPDATE infPersonalDetails SET FSE_Code = 'HILL1'");
        ExecuteSQL("UPDATE infOptions SET EnableXRV4WebServices = 1, EnableLogging = 1, "
                   "Default_Email_Message = 'Thank you.'");
        server.WriteSettingsFile(ServerSettingsFile());
        Launch();
    }

    ~Online() override { gKWS->ForgetSession(); }

    QString AddDocument(const QString& name, int daysOld = 0)
    {
        EnsureFolder(ReportDocFolder());
        QFile file(ReportDocFolder() + '/' + name);
        WriteFileSafely(file.fileName(), name.toUtf8());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        file.setFileTime(QDate(2025, 3, 12).startOfDay().addDays(-daysOld), QFile::FileModificationTime);
        return file.fileName();
    }

    StandInServer server;
};

TEST_F(Online, StartUpLogsInAndCommandsAndTheExitAreReported)
{
    EXPECT_TRUE(gServerConnected);
    Menu("Reports", "Send Documents");
    AnswerNext(No);
    Menu("File", "Exit");
    AnswerNext(Yes);
    Menu("File", "Exit");

    EXPECT_TRUE(HasEnded());
    EXPECT_EQ(server.Activities(), QStringList({"Send Documents", "Logoff"}));
    EXPECT_TRUE(server.Requests("Sessions/Log_Out").isEmpty());
    EXPECT_TRUE(ReadFile(ProgramFolder() + "/Log.txt").contains("Activity=Logoff"));
}

TEST_F(Online, AServerThatIsDownAtStartUpIsLeftAloneUntilTheUserReconnects)
{
    server.Answer("Sessions/Log_In", Reply::Close());
    const qsizetype before = server.Requests().size();
    Launch();
    EXPECT_EQ(Menu("Reports", "Send Documents").Name(), "frmEmailingServices");
    EXPECT_EQ(server.Requests().size(), before + 1);

    Menu("Functions", "Reconnect to Internet");
    EXPECT_TRUE(ReadMessage().startsWith("The Kestro's server is not available.\nConnection failed"));

    server.AnswerAsUsual();
    Menu("Functions", "Reconnect to Internet");
    EXPECT_EQ(ReadMessage(), "You are connected to the Kestro's server.");
    Menu("Reports", "Send Documents");
    EXPECT_EQ(server.Activities(), QStringList{"Send Documents"});
}

TEST_F(Online, TheLogInDialogStaysOpenUntilALogInWorks)
{
    QString result;
    const auto show = [&] {
        return Do([&] {
            dlgVerifyFSECode dialog;
            dialog.ShowModal();
            result = dialog.Cancelled() ? "cancelled" : dialog.UserName();
        });
    };

    Window dialog = show();
    EXPECT_EQ(dialog.Text("txtUserName"), "HILL1");
    EXPECT_EQ(dialog.Focused(), "txtPassword");
    dialog.Click("cmdLogin");
    EXPECT_EQ(ReadMessage(), "Please enter your password.");
    dialog.Type("txtPassword", "wrong").Click("cmdLogin");
    EXPECT_EQ(ReadMessage(), "Invalid user name or password.");
    dialog.Type("txtUserName", " ").Click("cmdLogin");
    EXPECT_EQ(ReadMessage(), "Please enter your user name.");
    dialog.CloseBox();
    EXPECT_EQ(result, "cancelled");
    EXPECT_TRUE(gKWS->IsLoggedOn());

    show().Type("txtPassword", StandInServer::kPassword).Press(Qt::Key_Return);
    EXPECT_EQ(result, "HILL1");

    gFSECode = kNoFSECode;
    dialog = show();
    EXPECT_EQ(dialog.Text("txtUserName"), "[Not Set]");
    EXPECT_EQ(dialog.Focused(), "txtUserName");
    dialog.Click("cmdCancel");
    EXPECT_EQ(result, "cancelled");
}

TEST_F(Online, SendDocumentsListsTheNewestFirstAndOpensOrMailsOne)
{
    AddClient("Ng", {{"Email", " mei@example.com "}});
    AddClient("adams", {{"Email", "zoe@example.com"}, {"Status", ClientStatus::BillingAddress}});
    AddClient("Blank", {{"Email", "  "}});
    AddClient("Gone", {{"Email", "gone@example.com"}, {"Status", ClientStatus::Cancelled}});
    const QString diary = AddDocument("Diary.doc", 2);
    AddDocument("Invoice - Ng.pdf");

    const Window documents = Menu("Reports", "Send Documents");
    const WindowGrid list = documents.Grid("grdDocuments");
    EXPECT_THAT(list.Column("Document"), ElementsAre("Invoice - Ng.pdf", "Diary.doc"));
    documents.Click("cmdEmail");
    EXPECT_EQ(ReadMessage(), "Please select a document.");

    list.DoubleClick(1);
    EXPECT_THAT(startedPrograms, ElementsAre(QStringList{"open", diary}));
    {
        const Replacement noProgram = OpenDocument.Replace([](const QString&) { return false; });
        documents.Click("cmdOpen");
        EXPECT_EQ(ReadMessage(), "No program is set to open " + ShownPath(diary) + ".");
    }
    RemoveFile(diary);
    documents.Click("cmdOpen");
    EXPECT_EQ(ReadMessage(), "That document is no longer there.");
    EXPECT_EQ(list.RowCount(), 1);

    list.Select(0);
    const Window addresses = documents.Click("cmdEmail");
    EXPECT_THAT(addresses.Grid("grdEmails").Rows(),
                ElementsAre("adams | zoe@example.com", "Ng | mei@example.com"));
    EXPECT_EQ(addresses.Text("txtMessage"), "Thank you.");
    addresses.Type("txtMessage", "Here it is.").Grid("grdEmails").DoubleClick(1);
    EXPECT_EQ(ReadMessage(), "Email has been sent.");

    const auto sent = server.Requests("KestrosDuzo/Send_Email").at(0);
    EXPECT_EQ(sent.Field("ToAddress"), "mei@example.com");
    EXPECT_EQ(sent.Field("Subject"), "Invoice - Ng");
    EXPECT_EQ(sent.Field("Message"), "Here it is.");
    EXPECT_EQ(sent.File("FileContent"), "Invoice - Ng.pdf");
}

TEST_F(Online, MailingAReportSaysWhatCameOfIt)
{
    AddClient("Ng", {{"Email", "mei@example.com"}});
    const QString path = AddDocument("Diary.doc");
    EmailOutcome outcome{};
    const auto mail = [&](const QString& button) {
        const Window addresses = Do([&] { outcome = frmEmailingServices::EmailFile("Diary", path); });
        addresses.Grid("grdEmails").Select(0).Click(button);
        return std::pair(outcome, ReadMessage());
    };
    using Result = decltype(mail(""));

    EXPECT_EQ(mail("cmdCancel"), Result(EmailOutcome::Cancelled, ""));
    EXPECT_EQ(
        mail("cmdOK"),
        Result(EmailOutcome::Sent, "Email has been sent.\nInvoice can be viewed in Reports->Send Documents"));

    server.Answer("KestrosDuzo/Send_Email", Reply::Fields({{"result", "unauthorized"}}));
    EXPECT_EQ(mail("cmdOK"),
              Result(EmailOutcome::Failed,
                     "Your email failed to send.  The server returned the following result : unauthorized"));

    gEmailOption = EmailOption::LocalMailClient;
    EXPECT_EQ(mail("cmdOK"), Result(EmailOutcome::Sent, ""));

    server.Stop();
    ConnectToServer();
    EXPECT_EQ(mail("cmdOK"), Result(EmailOutcome::NoServer, kNoConnectionMessage));
    EXPECT_EQ(MessagesForMailClient(), 1);
    EXPECT_EQ(server.Requests("KestrosDuzo/Send_Email").size(), 2);
}

TEST_F(Online, TheErrorReportIsMailedThroughTheMailServerLearntAtStartUp)
{
    standin::StandInMailServer mailServer;
    server.Answer("KestrosDuzo/Get_Mail_Server", Reply::Fields({{"SMTP_Server", mailServer.Address()}}));
    SaveSetting("Email", "Error Report Address", "help@example.com");
    Launch();

    const Window report = Do([] { frmErrorHandler::ShowYourself("Error: 5 - Broken"); });
    report.Click("cmdEmail");
    EXPECT_EQ(ReadMessage(), "The error report has been sent.");
    EXPECT_TRUE(mailServer.Received().at(0).message.contains(Base64Encode("Error: 5 - Broken")));

    mailServer.Behave(standin::StandInMailServer::Behaviour::RefuseMessage);
    report.Click("cmdEmail");
    EXPECT_TRUE(ReadMessage().startsWith("The error report could not be sent."));
    EXPECT_TRUE(report.IsOpen());
}

} // namespace
} // namespace duzo::webservice
