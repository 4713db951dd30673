// A new user's first day with the installed program, and a later one after it was uninstalled and
// installed again, on which the older program's records are brought over: the tests run one after the other,
// each in a process of its own, with the reinstall between the first two. Everything lives where the
// installed program keeps it: the program folder and the user's settings.

#include "core/ProgramFiles.h"
#include "import/windows/frmConvK12RK1.h"
#include "platform/system/Clock.h"
#include "platform/system/Files.h"
#include "platform/system/Folders.h"
#include "platform/system/Programs.h"
#include "platform/values/Formats.h"
#include "platform/widgets/FileLists.h"
#include "support/harness/Harness.h"

namespace duzo {
namespace {

const QString kClient = "Ann O'Lee";

QStringList FilesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files);
}

class InstalledProgram : public testing::Test, public Harness {
protected:
    InstalledProgram()
    {
        SetUserLocale(QLocale(QLocale::English, QLocale::Australia));
        SetClock(Moment("2025-03-12 10:30:00"));
    }

    /// The last argument of each program that would have been started, or each document that would have been
    /// opened: the test's machine has no reader of PDF files.
    std::vector<QString> opened;
    Replacement startProgram = StartProgram.Replace([this](const QString&, const QStringList& arguments) {
        opened.push_back(arguments.value(arguments.size() - 1));
        return true;
    });
    Replacement openDocument = OpenDocument.Replace([this](const QString& path) {
        opened.push_back(path);
        return true;
    });
};

TEST_F(InstalledProgram, TheFirstDay)
{
    const Window assistant = Launch().Click("cmdOK");
    EXPECT_EQ(gDatabasePath, ProgramFolder() + "/DATA.MDB");

    assistant.Click("cmdBusinessDetails").Type("txtCompanyName", "Kew Lawns").Click("cmdSave");
    const Window services =
        assistant.Click("cmdServices").Type("txtService", "Mowing").Type("txtServiceCode", "M");
    services.Click("cmdAccounts")
        .Type("txtRevenueAccountName", "Lawns")
        .Click("cmdInsertRevenue")
        .Click("cmdClose");
    services.Pick("cmbAccount", "Lawns").Click("cmdInsert").Click("cmdClose");
    assistant.Click("cmdEmployees").Type("txtNewPerson", "Sam").Click("cmdAdd").Click("cmdClose");
    assistant.Click("cmdFinish");
    Menu("Setup", "Miscellaneous settings").Click("optPDF").Click("cmdCloseAndSave");

    const Window client = Menu("Clients", "Add client...");
    client.Type("txtStreet", "Elm St").Type("cmbSuburb", "Kew").Type("txtDisplayName", kClient);
    client.Pick("cmbService", "Mowing").Enter("txtPrice", "55.00");
    client.Pick("cmbJobType", "Regular").Enter("cmbFrequency", "14");
    client.Pick("cmbEmployee", "Sam").EnterDate("dtpServiceNextVisit", "2025-03-12");
    client.Click("cmdReSchedule").Click("cmdSave").Click("cmdClose");

    const WindowGrid diary = Menu("Diary...").Grid("grdSchedule");
    diary.PressButton(diary.Find("Client", kClient), "cmdDoneUnPaid");
    const Window invoice = Front("frmDiary").Click("cmdCreateInvoice").Click("cmdCreateNewInvoice");
    invoice.Click("cmdPrintInvoice");
    EXPECT_EQ(ReadMessage(), "PDF file generated.");
    invoice.Click("cmdSaveAndClose");
    ASSERT_EQ(opened.size(), 1U);
    const QString pdf = opened.front();
    EXPECT_EQ(QFileInfo(pdf).absolutePath(), QFileInfo(ReportDocFolder()).absoluteFilePath());
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << pdf;
    EXPECT_TRUE(file.read(5) == "%PDF-") << pdf;

    Menu("Functions", "Backup", "Automatic backups").Tick("chkDailyBackup").Click("cmdClose");
    AnswerNext(Yes);
    Menu("File", "Exit");
    EXPECT_TRUE(HasEnded());
    EXPECT_EQ(FilesIn(ProgramFolder() + "/Archive").size(), 1);
}

TEST_F(InstalledProgram, AfterAReinstall)
{
    Launch().Click("cmdOK");
    const WindowGrid clients = Menu("Clients", "Clients...").Grid("grdClients");
    EXPECT_GE(clients.Find("Display/Billing Name", kClient), 0);
    EXPECT_EQ(FilesIn(ReportDocFolder()).size(), 1);
}

// Through the reader of Jet files that the installer put beside the program, on the Jet driver that a usual
// office PC has for 32-bit programs alone.
TEST_F(InstalledProgram, TheOlderProgramsRecords)
{
    const QString samples = qEnvironmentVariable("DUZO_SAMPLES");
    if (samples.isEmpty())
        GTEST_SKIP() << "DUZO_SAMPLES is not set";
    EnsureFolder(OlderProgramFolder());
    WriteFileSafely(OlderProgramFolder() + "/FSEData.MDB", ReadFile(samples + "/older-program.mdb"));

    Launch().Click("cmdOK");
    const Window conversion = Do(importing::frmConvK12RK1::DoYourStuff);
    EXPECT_TRUE(conversion.Control<FileList>("file").SelectFile("FSEData.MDB"));
    AnswerNextText("Sample Lawns");
    AnswerNext(No);
    conversion.Click("cmdStart");
    EXPECT_EQ(CountRows("Diary"), 60);
    EXPECT_EQ(CountRows("Payments WHERE Payment_Date = '2004-02-19 16:45:00'"), 1);
}

} // namespace
} // namespace duzo
