#include "MaintenanceTest.h"
#include "platform/system/Paths.h"
#include "platform/system/Volumes.h"
#include "standin/StandInServer.h"
#include "support/sandbox/FileRights.h"
#include "webservice/ServerSettings.h"
#include "webservice/modServer.h"

namespace duzo::maintenance {
namespace {

using standin::Reply;

constexpr auto kItem = "Upload database to XRV4 Server";
constexpr auto kMethod = "KestrosDuzo/Upload_File";

class Upload : public ProgramTest {
protected:
    Upload()
    {
        EXPECT_FALSE(IsMenuEnabled("Functions", kItem));
        BloatDatabase();
        ExecuteSQL("UPDATE infPersonalDetails SET FSE_Code = 'HILL1'");
        server.WriteSettingsFile(webservice::ServerSettingsFile());
        Launch();
    }

    ~Upload() override { gKWS->ForgetSession(); }

    static Window OpenLogIn()
    {
        if (gDatabaseUploaded)
            AnswerNext(Yes);
        AnswerNext(Yes);
        return Menu("Functions", kItem).Type("txtPassword", standin::StandInServer::kPassword);
    }

    /// Gives all the messages that followed the log-in.
    QString Run(std::deque<Answer> laterAnswers = {})
    {
        const Window logIn = OpenLogIn();
        driver.answers = std::move(laterAnswers);
        logIn.Click("cmdLogin");
        return AllMessages();
    }

    static QString AllMessages()
    {
        QString all;
        for (QString message; !(message = ReadMessage()).isEmpty();)
            all += message + '\n';
        return all;
    }

    void ExpectNothingSent()
    {
        EXPECT_THAT(server.Requests(kMethod), IsEmpty());
        EXPECT_EQ(server.Activities().last(), "Upload Database File Failed: 1");
    }

    standin::StandInServer server;
    const QString archive = ProgramArchiveFolder();
};

TEST_F(Upload, SendsACompactedCopyOrTheFileItself)
{
    const UsualFileRights usualRights;
    MakePrivate(gDatabasePath);
    const QString rows = RowsOf(gDatabasePath);
    EXPECT_THAT(Run(), Says("Upload of Database File : DATA.MDB succeeded."));
    EXPECT_TRUE(IsPrivate(archive + "/DATA.MDB"));
    EXPECT_THAT(server.Activities(),
                ElementsAre("Upload Database File Start", "Upload of Database File : DATA.MDB Completed"));
    EXPECT_THAT(FilesIn(archive), ElementsAre("DATA.MDB"));
    const standin::Request request = server.Requests(kMethod).at(0);
    EXPECT_EQ(request.Field("FSECode"), "HILL1");
    EXPECT_LT(request.File("FileContent").size(), QFileInfo(gDatabasePath).size() * 2 / 3);
    WriteFileSafely(Path("received.mdb"), request.File("FileContent"));
    EXPECT_EQ(RowsOf(Path("received.mdb")), rows);

    ExecuteSQL("UPDATE infOptions SET CompactDatabaseBeforeUpload = 0");
    Launch();
    AnswerNext(No);
    Menu("Functions", kItem);
    EXPECT_THAT(LastQuestion(), Says("You have previously uploaded"));
    const QByteArray live = ReadFile(gDatabasePath);
    Run();
    EXPECT_TRUE(server.Requests(kMethod).at(1).File("FileContent") == live);
}

TEST_F(Upload, OnlyTheServersSuccessCounts)
{
    gCompactDatabaseBeforeUpload = false;
    const auto verdict = [](const char* result) {
        return Reply::Fields({{"result", result}, {"error_message", "Why"}});
    };
    const std::tuple<Reply, const char*, const char*> cases[] = {
        {Reply::HttpError(500), "Web Service did not respond.", "4"},
        {Reply::Close(), "Web Service did not respond.", "4"},
        {verdict("Unauthorized"), "There was an authorization problem : Why", "5"},
        {verdict("FAILED"), "Upload failed. Error Message : Why", "6"},
        {verdict("busy"), "Upload failed - Error Message : Why", "7"},
    };
    for (const auto& [reply, message, number] : cases) {
        server.Answer(kMethod, reply);
        EXPECT_THAT(Run(), Says(message));
        EXPECT_EQ(server.Activities().last(), "Upload Database File Failed: " + QString(number));
        EXPECT_FALSE(gDatabaseUploaded || GetFieldValue("infOptions.DatabaseUploaded").Flag());
    }
}

TEST_F(Upload, NeedsALogInAndAFranchiseeCode)
{
    OpenLogIn().Click("cmdCancel");
    gEnableWebServices = false;
    EXPECT_THAT(Run(), Says("Please ensure your FSE Code is set"));
    EXPECT_THAT(server.Requests(kMethod), IsEmpty());
    EXPECT_THAT(server.Activities(), IsEmpty());
}

TEST_F(Upload, AFailureAtAnyStepOfTheCompactionLeavesTheDatabaseAlone)
{
    const QByteArray live = ReadFile(gDatabasePath);
    Window logIn = OpenLogIn();
    FailEachFileStep(
        [&] {
            driver.answers = {No};
            logIn.Click("cmdLogin");
            driver.answers.clear();
        },
        [&](bool failed) {
            const bool announced = (AllMessages() + ReadError()).contains("succeeded");
            EXPECT_EQ(server.Requests(kMethod).isEmpty(), !announced && !gDatabaseUploaded);
            EXPECT_TRUE(failed || announced);
            EXPECT_TRUE(gDatabaseUploaded || ReadFile(gDatabasePath) == live);
            EXPECT_EQ(CountRows("Clients"), 4);
            logIn = logIn.IsOpen() ? logIn : OpenLogIn();
        });
}

TEST_F(Upload, AFailedCompactionCanBeTriedAgain)
{
    bool failedOnce = false;
    const Replacement disk = BeforeFileStep.Replace([&](FileStep step, const QString& path) {
        if (step == FileStep::Rename && path.endsWith(".MDB") && !std::exchange(failedOnce, true))
            throw Failure("The disk failed.");
    });
    EXPECT_THAT(Run({Yes}), Says("succeeded"));
    EXPECT_THAT(LastQuestion(), Says("Do you want to try this process again?"));
}

TEST_F(Upload, ATryAgainEndsWhenTheOldBackupCopyCannotBeRemoved)
{
    bool compactionFailed = false;
    const Replacement disk = BeforeFileStep.Replace([&](FileStep step, const QString& path) {
        if (step == FileStep::Rename && path.endsWith(".MDB") && !std::exchange(compactionFailed, true))
            throw Failure("The disk failed.");
        if (step == FileStep::Remove && path.endsWith(".BAK") && compactionFailed)
            throw Failure("The file is locked.");
    });
    const QString messages = Run({Yes});
    EXPECT_EQ(messages.count("An error occurred while attempting to remove some temporary databases"), 1);
    EXPECT_EQ(messages.count("A backup of your database has been created"), 1);
    ExpectNothingSent();
}

TEST_F(Upload, ADamagedOrBusyDatabaseIsNotCompacted)
{
    {
        ExecuteSQL("PRAGMA busy_timeout = 0");
        Database other(gDatabasePath, Database::Mode::ReadWrite);
        other.Execute("BEGIN IMMEDIATE");
        EXPECT_THAT(Run(), Says("being accessed by another application"));
    }
    Damage(gDatabasePath);
    EXPECT_THAT(Run(), Says("compacting cannot repair it"));
    ExpectNothingSent();
}

TEST_F(Upload, ADatabaseInTheArchiveFolderIsNotDeleted)
{
    EnsureFolder(archive);
    CopyLiveDatabase(archive + "/DATA.MDB");
    OpenDatabase(archive + "/DATA.MDB");
    EXPECT_THAT(Run(), Says("is your main database file"));
    EXPECT_EQ(CountRows("Clients"), 4);
    ExpectNothingSent();
}

TEST_F(Upload, WithoutRoomAnotherWorkAreaIsOffered)
{
    const qint64 needed = 2 * QFileInfo(gDatabasePath).size();
    const Replacement disks = SpaceOnVolume.Replace([&](const QString& path) {
        return DiskSpace{.total = 10 * needed, .free = path.startsWith(Path("stick")) ? needed : needed - 1};
    });
    Run({Answer::Cancel});
    EXPECT_THAT(LastQuestion(), Says("There is not enough free space on drive " +
                                     ShownPath(VolumeRootOf(ProgramArchiveFolder())) + "."));
    ExpectNothingSent();

    EnsureFolder(Path("stick"));
    WriteFileSafely(Path("stick/DATA.MDB"), "Another business");
    AnswerNextText(Path("not there"));
    AnswerNextText(Path("stick"));
    EXPECT_THAT(Run({Answer::Retry, Answer::Ok}),
                Says("File to be uploaded to the Server: " + ShownPath(Path("stick/"))));
    EXPECT_EQ(ReadFile(Path("stick/DATA.MDB")), "Another business");
    EXPECT_EQ(server.Requests(kMethod).size(), 1);
}

} // namespace
} // namespace duzo::maintenance
