#include "ImportTest.h"
#include "TinyJetFile.h"
#include "core/ProgramFiles.h"
#include "import/ForeignValues.h"
#include "import/SourceDatabase.h"
#include "import/modCarryOver.h"
#include "import/windows/frmConvK12RK1.h"
#include "maintenance/modBackups.h"
#include "platform/sql/DatabaseFiles.h"
#include "platform/sql/DatabaseLock.h"
#include "platform/sql/JetReader.h"
#include "platform/system/Folders.h"
#include "platform/system/Paths.h"
#include "platform/values/Formats.h"
#include "support/documents/Documents.h"
#include "support/sandbox/AccessDrivers.h"
#include "support/sandbox/FileRights.h"
#include "support/sandbox/Links.h"
#include "support/sandbox/WhichSystem.h"

#include <QThread>

namespace duzo::importing {
namespace {

using namespace std::chrono_literals;

using CarryingOver = SandboxTest;

TEST_F(CarryingOver, NoNewRowInheritsTheKeyOfADeletedOne)
{
    {
        Database old(Path("old.mdb"), Database::Mode::Create);
        for (const char* sql : {"CREATE TABLE infSystem AS SELECT 40 AS Database_Version",
                                "CREATE TABLE clients AS SELECT 3 AS client_id, 12.5 AS Account_Balance",
                                "CREATE TABLE Diary AS SELECT 1 AS Diary_ID, 9 AS Client_ID, 4 AS Invoice_ID",
                                "CREATE TABLE Payments AS SELECT 'much' AS Amount"})
            old.Execute(sql);
    }
    EXPECT_THAT(CarryOver(Path("old.mdb"), [](qint64, qint64) {}).omissions, ElementsAre(Says("much")));

    OpenDatabase(Path("old.mdb"));
    EXPECT_EQ(AmountOwing(ClientID(3)), -12.50_dollars);
    EXPECT_EQ(GetFieldValue("infSystem.Database_Version").Integer(), 40);
    EXPECT_EQ(AddClient("New"), ClientID(10));
    EXPECT_EQ(InsertRow("Invoices", {{"Invoice_Number", "1"}}), 5);
    ReleaseDatabase();
}

/// A database of ours from before, with one client, to carry over.
void WriteFormerDatabase(const QString& path)
{
    Database old(path, Database::Mode::Create);
    for (const char* sql : {"CREATE TABLE infSystem AS SELECT 40 AS Database_Version",
                            "CREATE TABLE Clients AS SELECT 3 AS Client_ID", "CREATE TABLE Diary (Diary_ID)",
                            "CREATE TABLE Payments (Payment_ID)"})
        old.Execute(sql);
}

TEST_F(CarryingOver, TheNewFileAndTheOldOneKeptAreReadByNoMoreThanTheOldOne)
{
    const UsualFileRights usualRights;
    for (const int mode : {0600, 0640, 0644}) {
        const QString old = Path(QString("old %1.mdb").arg(mode, 0, 8));
        WriteFormerDatabase(old);
        GiveReaders(old, mode);
        const QStringList readers = ReadersOf(old);
        const bool isPrivate = IsPrivate(old);
        const CarriedOver result = CarryOver(old, [](qint64, qint64) {});
        for (const QString& file : {old, result.keptAs}) {
            EXPECT_EQ(ReadersOf(file), readers) << file.toStdString();
            EXPECT_EQ(IsPrivate(file), isPrivate) << file.toStdString();
        }
    }
}

TEST_F(CarryingOver, ADatabaseReachedByALinkIsCarriedOverWhereTheLinkLeads)
{
    EnsureFolder(Path("elsewhere"));
    WriteFormerDatabase(Path("elsewhere/old.mdb"));
    const FileLink link(Path("elsewhere/old.mdb"), Path("old.mdb"));
    if (!link.IsMade())
        GTEST_SKIP() << "This Windows lets only an administrator make a symbolic link, and a test makes none "
                        "in developer mode";
    CarryOver(Path("old.mdb"), [](qint64, qint64) {});
    EXPECT_TRUE(link.LeadsToItsFile());
    // The old file had no table of invoices, and opening would add every table that it lacks.
    Database carried(Path("elsewhere/old.mdb"), Database::Mode::ReadOnly);
    EXPECT_THAT(Rows(carried.Execute("SELECT (SELECT COUNT(*) FROM Invoices), Client_ID FROM Clients")),
                ElementsAre("0|3"));
    EXPECT_THAT(QDir(Path("elsewhere")).entryList(QDir::Files), ElementsAre("old.mdb"));
}

TEST_F(CarryingOver, AFileInUseIsLeftAsItIs)
{
    Database(Path("old.mdb"), Database::Mode::Create)
        .Execute("CREATE TABLE infSystem AS SELECT 40 AS Database_Version");
    const QByteArray before = ReadFile(Path("old.mdb"));
    const auto lock = DatabaseLock::TryAcquire(Path("old.mdb"));
    try {
        CarryOver(Path("old.mdb"), [](qint64, qint64) {});
        ADD_FAILURE() << "A file in use was carried over";
    } catch (const Refusal& refusal) {
        EXPECT_EQ(refusal.Description(),
                  ShownPath(Path("old.mdb")) + " is in use. Please close the other program and try again.");
    }
    EXPECT_TRUE(ReadFile(Path("old.mdb")) == before);
    EXPECT_FALSE(QFileInfo::exists(Path("old.mdb.original")));
}

using JetFiles = SandboxTest;

// The tools that read Jet files would take these names for options of their own.
const QStringList kNamesLikeOptions{"--help=", "--version", "-h"};

TEST_F(JetFiles, ATableNamedLikeAnOptionIsReadAsATable)
{
    std::vector<TinyTable> tables{{"Plain", {{1, "one"}, {2, "two, and a \"quote\""}}}};
    for (const QString& name : kNamesLikeOptions)
        tables.push_back({name, {{7, name}}});
    WriteTinyJetFile(Path("old.mdb"), tables);

    const SourceDatabase source(Path("old.mdb"), {"Plain"}, [] {});
    EXPECT_THAT(source.TableNames(), ElementsAre("Plain", "--help=", "--version", "-h"));
    EXPECT_THAT(Rows(source.Read("Plain").rows), ElementsAre("1|one", "2|two, and a \"quote\""));
}

TEST_F(JetFiles, ATableNamedLikeAnOptionIsCountedAsWell)
{
    for (const QString& name : kNamesLikeOptions) {
        for (const auto& [rows, said] : {std::pair{0, QString("Not all rows of %1 are there")},
                                         {2, QString("The table %1 gives more rows than it holds")}}) {
            std::vector<TinyRow> words(rows, {1, "one"});
            WriteTinyJetFile(Path("old.mdb"), {{"Plain", {{1, "one"}}}, {name, words, 1}});
            try {
                const SourceDatabase source(Path("old.mdb"), {"Plain"}, [] {});
                ADD_FAILURE() << name << " was read with rows missing";
            } catch (const Refusal& refusal) {
                EXPECT_THAT(refusal.Description(), Says(said.arg(name))) << rows;
            }
        }
    }
}

// A damaged file can make a reader go on giving rows for ever: once it has given more than the table's
// count, it is given up.
TEST_F(JetFiles, AReaderThatGivesMoreRowsThanTheTableHoldsIsGivenUpAsSoonAsItDoes)
{
    WriteTinyJetFile(Path("old.mdb"), {{"Payments", {{1, "one"}, {2, "two"}, {3, "three"}}, 1}});
    const JetReader reader(Path("old.mdb"));
    int taken = 0;
    try {
        reader.ReadRows("Payments", [&taken](const QStringList&) { ++taken; });
        ADD_FAILURE() << "All rows were taken";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.Description(), "The table Payments gives more rows than it holds.");
    }
    EXPECT_LE(taken, 1);
}

// Times of day, a time of day alone (which Jet keeps on the last day of 1899), a day alone, that last day
// itself, a negative number, and texts that no code page holds, with line breaks of both kinds (read as the
// program's own), a tab and a backslash.
const std::vector<TinyRow> kPayments{
    {-3, "C:\\KestrosFSE\r\nsecond line", "1899-12-30 00:00:00"},
    {7, "Teller's Credit Union", "2004-02-19 16:45:00"},
    {20, "Zoë, 東京\nsecond line\tand a tab", "2004-03-25 10:20:30"},
    {21, "", "1899-12-30 09:30:00"},
    {22, "day", "2004-02-05 00:00:00"},
};
const QStringList kPaymentsRead{
    "-3|C:\\KestrosFSE\nsecond line|1899-12-30 00:00:00",
    "7|Teller's Credit Union|2004-02-19 16:45:00",
    "20|Zoë, 東京\nsecond line\tand a tab|2004-03-25 10:20:30",
    "21|-|1899-12-30 09:30:00",
    "22|day|2004-02-05 00:00:00",
};

QStringList ReadPayments(const QString& path)
{
    return Rows(SourceDatabase(path, {"Payments"}, [] {}).Read("Payments", "ID").rows);
}

TEST_F(JetFiles, MomentsKeepTheirTimesOfDayAndTextsComeWhole)
{
    // A folder's name of the same kinds reaches whatever reads the file.
    const QString file = Path("Zoë's 東京 records/old file.mdb");
    EnsureFolder(QFileInfo(file).path());
    WriteTinyJetFile(file, {{"Payments", kPayments}});
    EXPECT_EQ(ReadPayments(file), kPaymentsRead);
}

// A moment is shown to the second, the nearest one: a moment that rounds up may begin another day, month and
// year. One before the end of 1899, a year mistyped, mdbtools writes in a form of its own: that is passed on,
// for the conversion to leave that row out with a note, and the rest of the file is read.
TEST_F(JetFiles, MomentsAreRoundedToTheNearestSecond)
{
    WriteTinyJetFile(Path("old.mdb"), {{"Payments",
                                        {{1, "down", "2004-03-25 10:20:30.400"},
                                         {2, "up", "2004-03-25 10:20:30.600"},
                                         {3, "a day", "2004-03-25 23:59:59.600"},
                                         {4, "a month", "2004-02-29 23:59:59.700"},
                                         {5, "a year", "2004-12-31 23:59:59.999"},
                                         {6, "a time alone", "1899-12-30 09:29:59.800"},
                                         {7, "mistyped", "1899-12-29 06:00:00"}}}});
    const QStringList read = ReadPayments(Path("old.mdb"));
    ASSERT_EQ(read.size(), 7);
    EXPECT_THAT(read.mid(0, 6),
                ElementsAre("1|down|2004-03-25 10:20:30", "2|up|2004-03-25 10:20:31",
                            "3|a day|2004-03-26 00:00:00", "4|a month|2004-03-01 00:00:00",
                            "5|a year|2005-01-01 00:00:00", "6|a time alone|1899-12-30 09:30:00"));
    // The Jet driver gives it as it is, mdbtools on either system in its own form.
    const QString mistyped = read[6].section(u'|', 2);
    EXPECT_EQ(read[6].section(u'|', 0, 1), "7|mistyped");
    EXPECT_THAT(mistyped, testing::AnyOf(QString("1899-12-29 06:00:00"), QString("1900-01-00 00:00:00")));
    if (mistyped.startsWith("1900")) {
        EXPECT_THROW(ConvertValue(Value(mistyped), schema::Type::Date), UnfitValue);
    }
}

// A large table that is read slowly: while its rows wait for the one who takes them, the reader is not
// silent, and it is not given up. That is the 32-bit reader's case on Windows; on Linux mdb-export's whole
// output is read before the first row is taken, so there this shows only that the taking is not timed.
TEST_F(JetFiles, AReaderThatGoesOnGivingRowsIsNotGivenUpHoweverLongTheTableTakes)
{
    constexpr int kRows = 1500;
    std::vector<TinyRow> rows;
    for (int id = 1; id <= kRows; ++id)
        rows.push_back({id, QString(250, u'x')});
    WriteTinyJetFile(Path("old.mdb"), {{"Diary", rows}});
    // Some 5 s in all.
    const JetReader reader(Path("old.mdb"), 2s);
    int read = 0;
    reader.ReadRows("Diary", [&](const QStringList& fields) {
        EXPECT_EQ(fields.value(0), QString::number(++read));
        QThread::msleep(3);
    });
    EXPECT_EQ(read, kRows);
}

// The engine's versions from 2013 on refuse Jet 3's files, which the Jet driver reads.
TEST_F(JetFiles, AFileThatThe64BitEngineRefusesIsReadThroughThe32BitReaderAndARefusalSaysWhatEachSaid)
{
    if (!OnWindows())
        GTEST_SKIP() << "Linux reads Jet files through mdbtools' programs alone, and has no Access driver to "
                        "refuse them";
    WriteTinyJetFile(Path("old.mdb"), {{"Payments", kPayments}});
    // A Jet file that no driver can read: its list of tables is missing.
    WriteFileSafely(Path("cut.mdb"), ReadFile(Path("old.mdb")).left(2 * 4096));
    const QString engineSays = "Cannot open a database created with a previous version of your application.";
    const auto refusal = [](const QString& path) {
        try {
            ReadPayments(path);
        } catch (const Refusal& refusal) {
            return refusal.Description();
        }
        return QString("nothing");
    };
    {
        const MachineWithAccessDrivers machine(AccessDrivers::RefusingEngine);
        EXPECT_EQ(ReadPayments(Path("old.mdb")), kPaymentsRead);
        const QString said = refusal(Path("cut.mdb"));
        EXPECT_THAT(said, Says("The 64-bit one says: The Jet file cannot be read through the ODBC driver "
                               "\"Microsoft Access Driver (*.mdb, *.accdb)\": [Access Database Engine] " +
                               engineSays + "\nThe 32-bit one says: "));
    }
    const MachineWithAccessDrivers machine(AccessDrivers::RefusingEngineAlone);
    const QString said = refusal(Path("old.mdb"));
    EXPECT_THAT(said, Says(engineSays));
    EXPECT_THAT(said, testing::Not(Says("32-bit")));
}

// The Jet driver may not look as closely as the engine, which would then let a file with a table missing
// through.
TEST_F(JetFiles, WhatThe64BitEngineFindsWrongWithAFileThatItOpenedIsNotAskedOfThe32BitReader)
{
    if (!OnWindows())
        GTEST_SKIP() << "Linux reads Jet files through mdbtools' programs alone, and has no Access driver to "
                        "fall back on";
    // A table that no statement can name.
    WriteTinyJetFile(Path("old.mdb"), {{"Payments", kPayments}, {"Odd]name", {{1, "one"}}}});
    const MachineWithAccessDrivers machine(AccessDrivers::EngineAndJet);
    try {
        ReadPayments(Path("old.mdb"));
        ADD_FAILURE() << "A table that cannot be read was passed over";
    } catch (const Refusal& refusal) {
        EXPECT_THAT(refusal.Description(), Says("The table Odd]name cannot be read."));
        EXPECT_THAT(refusal.Description(), testing::Not(Says("32-bit")));
    }
}

using JetDrivers = ProgramTest;

// Most 64-bit Windows have the Jet driver for 32-bit programs alone, which the program reaches through a
// 32-bit reader of its own; some have the Access Database Engine for 64-bit ones too, which it uses itself,
// and where that refuses the file, the reader.
TEST_F(JetDrivers, EitherDriverReadsTheFileWholeAndWithNeitherTheConversionSaysSoAndChangesNothing)
{
    if (!OnWindows())
        GTEST_SKIP() << "Linux reads Jet files through mdbtools' programs alone, which its package needs; "
                        "they are tried by the other tests of Jet files";
    AddClient("Ng");
    const QString oldFile = OlderProgramFolder() + "/FSEData.MDB";
    EnsureFolder(OlderProgramFolder());
    WriteTinyJetFile(oldFile, {{"Payments", kPayments}});
    // A path that no code page holds, with blanks, goes to the driver of either width whole.
    const QString farFile = Path("Zoë's 東京 records/old file.mdb");
    EnsureFolder(QFileInfo(farFile).path());
    WriteTinyJetFile(farFile, {{"Payments", kPayments}});
    const Window window = Do(frmConvK12RK1::DoYourStuff);
    const QString notOurs = ShownPath(oldFile) + " is not a Kestro's One database";
    for (const auto& [drivers, said] : {std::pair{AccessDrivers::Only32Bit, notOurs},
                                        {AccessDrivers::Engine64Bit, notOurs},
                                        {AccessDrivers::RefusingEngine, notOurs},
                                        {AccessDrivers::None, QString("No Access driver is installed")}}) {
        const MachineWithAccessDrivers machine(drivers);
        if (drivers != AccessDrivers::None) {
            EXPECT_EQ(ReadPayments(oldFile), kPaymentsRead) << Describe(drivers);
            EXPECT_EQ(ReadPayments(farFile), kPaymentsRead) << Describe(drivers);
        }
        StartConversion(window);
        const QString message = ReadMessage();
        EXPECT_THAT(message, Says(said)) << Describe(drivers);
        EXPECT_THAT(message, Says("Nothing has been changed.")) << Describe(drivers);
    }
    EXPECT_EQ(CountRows("Clients"), 1);
    EXPECT_THAT(QDir(maintenance::DatabaseArchiveFolder()).entryList(QDir::Files), IsEmpty());
}

/// These read real Jet files, from the folder that DUZO_SAMPLES names.
class JetSamples : public ProgramTest {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("DUZO_SAMPLES"))
            GTEST_SKIP() << "DUZO_SAMPLES is not set";
    }

    static QByteArray Sample(const QString& name)
    {
        return ReadFile(qEnvironmentVariable("DUZO_SAMPLES") + '/' + name);
    }

    static void Put(const QString& path, const QByteArray& contents)
    {
        EnsureFolder(QFileInfo(path).path());
        WriteFileSafely(path, contents);
    }

    static Money Total(const std::string& column, const std::string& table)
    {
        return Stored("SELECT SUM(" + column + ") FROM " + table).Amount();
    }

    const QString oldFile = OlderProgramFolder() + "/FSEData.MDB";
};

TEST_F(JetSamples, TheOlderProgramsRecordsAreAllThereAfterARestart)
{
    Put(oldFile, Sample("older-program.mdb"));
    AnswerNextText("Sample Lawns");
    AnswerNext(Yes);
    StartConversion(Do(frmConvK12RK1::DoYourStuff));
    EXPECT_EQ(CountRows("Diary"), 60);
    EXPECT_EQ(Total("Total_Price", "Diary"), 3973.06_dollars);

    Launch();
    EXPECT_EQ(GetFieldValue("infSystem.Database_Version").Integer(), 57);
    EXPECT_EQ(CountRows("Clients"), 15);
    EXPECT_EQ(Total("Total_Price", "Diary WHERE Diary_ID <= 60"), 3973.06_dollars);
    EXPECT_EQ(Total("Price", "Diary_Services WHERE Diary_ID <= 60"), 3973.06_dollars);
    EXPECT_EQ(Total("Amount", "Payments"), 1860.66_dollars);
    EXPECT_EQ(Total("Amount", "Purchases"), 347.50_dollars);
    EXPECT_EQ(CountRows("General_Ledger_Entries WHERE Payment_ID IS NULL AND Purchase_ID IS NULL"), 0);
    EXPECT_EQ(CountRows("Client_Services WHERE Price % 100 <> 0"), 0);
    EXPECT_THAT(Rows("SELECT Notes FROM Clients WHERE Display_Name = 'St Nobody''s oval'"),
                ElementsAre("Sign in at the office.\nNo mowing at lunch time.\n"
                            "Ask for the \"north\" gate, not the main one."));
    EXPECT_EQ(CountRows("Clients WHERE First_Name = 'Zoë'"), 1);
    EXPECT_EQ(CountRows("Payments WHERE Payment_Date = '2004-02-19 16:45:00'"), 1);
    EXPECT_EQ(CountRows("General_Ledger_Entries WHERE Entry_Date = '2004-03-25 10:20:30'"), 1);

    const Window diary = Menu("Diary...").EnterDate("dtJobDate", "2004-02-02").Press(Qt::Key_Tab);
    EXPECT_EQ(diary.Grid("grdSchedule").RowCount(), 2);
    const Window banking = Menu("Financial", "Banking").Click("cmdLoadCurrent");
    for (const auto& [grid, unbanked] : {std::pair{"grdCash", 1}, {"grdCheques", 2}, {"grdVisa_Master", 3}})
        EXPECT_EQ(banking.Grid(grid).RowCount(), unbanked) << grid;
    banking.CloseBox();
    Do([] { Navigate().PrintPurchases({Day("2004-01-01"), Day("2004-12-31")}, PurchaseOrder::Date); });
    EXPECT_THAT(ReadRtf(ReadFile(ReportDocFolder() + "/Purchases.doc")),
                Says(FormatAmount(Total("Amount", "Purchases"))));
}

TEST_F(JetSamples, ATruncatedFileIsRefused)
{
    const QByteArray whole = Sample("older-program.mdb");
    Put(oldFile, whole);
    AddClient("Ng");
    const Window window = Do(frmConvK12RK1::DoYourStuff);
    for (const qsizetype size :
         {whole.size() - 100, whole.size() - 4096, whole.size() / 2, qsizetype{6 * 4096}}) {
        Put(oldFile, whole.left(size));
        StartConversion(window);
        EXPECT_THAT(ReadMessage(), Says(ShownPath(oldFile) + " could not be read")) << size;
    }
    EXPECT_EQ(CountRows("Clients"), 1);
}

TEST_F(JetSamples, TheChooserCarriesOurOwnFileOverAfterAsking)
{
    const QString path = gDatabasePath;
    ReleaseDatabase();
    Put(path, Sample("DATA.MDB"));

    AnswerNext(No);
    const Window chooser = Launch();
    EXPECT_TRUE(IsJetFile(path));
    AnswerNext(Yes);
    chooser.Click("cmdOK");

    EXPECT_THAT(ReadMessage(),
                testing::AllOf(Says("The column Dog_Name of Clients"), Says("The table Mower_Hours")));
    EXPECT_TRUE(ReadFile(path + ".original") == Sample("DATA.MDB"));
    EXPECT_EQ(CountRows("Clients"), 10);
    EXPECT_EQ(Total("Account_Balance", "Clients"), -643.95_dollars);
    EXPECT_TRUE(BalancesAreRight());
    EXPECT_THAT(Rows("SELECT Hol_ID FROM Holiday"), ElementsAre("1", "2", "4"));
    EXPECT_EQ(gGSTRate.PercentText(), "10");
}

// Its last page holds rows of a table that this program has no place for, and would not carry over.
TEST_F(JetSamples, AFileOfOurOwnCutShortIsLeftAsItWas)
{
    const QString path = gDatabasePath;
    ReleaseDatabase();
    const QByteArray cut = Sample("DATA.MDB").chopped(4096);
    Put(path, cut);

    AnswerNext(No);
    const Window chooser = Launch();
    AnswerNext(Yes);
    chooser.Click("cmdOK");

    EXPECT_THAT(ReadMessage(), Says(ShownPath(path) + " could not be read"));
    EXPECT_TRUE(chooser.IsOpen());
    EXPECT_TRUE(ReadFile(path) == cut);
    EXPECT_FALSE(QFileInfo::exists(path + ".original"));
}

TEST_F(JetSamples, ABackupIsCarriedOverAndRestoredButAForeignFileIsNot)
{
    Put(gDatabaseFolder + "/Archive/a.mdb", Sample("older-program.mdb"));
    Put(gDatabaseFolder + "/Archive/b.mdb", Sample("DATA.MDB"));
    const Window window = Menu("Functions", "Backup", "Restore backup");

    AnswerNext(Yes);
    window.Grid("lstBackups").Select(0).Click("cmdRestore");
    EXPECT_THAT(ReadMessage(), Says("is not a Kestro's Duzo database"));
    EXPECT_TRUE(IsJetFile(gDatabaseFolder + "/Archive/a.mdb"));

    AnswerNext(Yes);
    window.Grid("lstBackups").Select(1).Click("cmdRestore");
    EXPECT_THAT(ReadMessage(), Says("carried over"));
    EXPECT_THAT(ReadMessage(), Says("Backup restored!"));
    Launch();
    EXPECT_EQ(Total("Account_Balance", "Clients"), -643.95_dollars);
}

} // namespace
} // namespace duzo::importing
