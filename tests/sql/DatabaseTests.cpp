#include "platform/sql/Database.h"
#include "platform/sql/DatabaseFiles.h"
#include "platform/sql/DatabaseLock.h"
#include "platform/system/Files.h"
#include "support/sandbox/FileRights.h"
#include "support/sandbox/Links.h"
#include "support/sandbox/Sandbox.h"
#include "support/sandbox/WhichSystem.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

#include <chrono>
#include <cstdio>
#include <thread>

namespace duzo {
namespace {

using testing::ElementsAre;

class Databases : public SandboxTest {
protected:
    Databases() { database.Execute("CREATE TABLE Items (Item ANY UNIQUE) STRICT"); }

    template <class T>
    Value Stored(const T& value)
    {
        return database.Execute("SELECT ?", value).Scalar();
    }
    void Add(const QString& item) { database.Execute("INSERT INTO Items VALUES (?)", item); }
    std::vector<QString> Items()
    {
        return database.Execute("SELECT Item FROM Items ORDER BY 1").List<QString>();
    }

    Database database{Path("test.db"), Database::Mode::Create};
};

TEST_F(Databases, ValuesAreStoredInTheirOneFormAndReadBack)
{
    EXPECT_TRUE(Stored("").IsNull());
    EXPECT_FALSE(Stored(SQL("")).IsNull());
    EXPECT_TRUE(Stored(QDate()).IsNull());
    EXPECT_EQ(Stored("O'Né\t€\na\r\nb"), Value(QString("O'Né €\r\na\r\nb")));
    EXPECT_EQ(Stored("a\r\nb").Text(), "a\nb");
    EXPECT_EQ(Stored(Day("2025-03-04")).Text(), "2025-03-04 00:00:00");
    EXPECT_EQ(Stored(-12.3456_dollars).Integer(), -123456);
    EXPECT_EQ(Stored(std::nullopt).As<std::optional<Money>>(), std::nullopt);
    EXPECT_EQ(Stored(0_dollars).As<std::optional<Money>>(), 0_dollars);
}

TEST_F(Databases, ATextIsNeverTakenForASimilarOneInTheRowAbove)
{
    // The second one's characters are the bytes of the third.
    const std::string_view sql = "VALUES ('J'), ('Ã©'), ('é'), ('JD'), ('JD'), ('jd'), ('j'), ('')";
    const auto texts = ElementsAre("J", "Ã©", "é", "JD", "JD", "jd", "j", "");
    EXPECT_THAT(database.Execute(sql).List<QString>(), texts);
    std::vector<QString> read;
    database.ReadEachRow(sql, [&](std::span<const Value> row) { read.push_back(row[0].Text()); });
    EXPECT_THAT(read, texts);
}

TEST_F(Databases, RowsReadOneByOneAreThoseOfTheWholeResult)
{
    for (const char* item : {"a", "b", "c"})
        Add(item);
    const std::string_view sql = "SELECT Item, length(Item), NULL, ? FROM Items WHERE Item <> ? ORDER BY 1";
    std::vector<Value> read;
    const auto readAll = [&] {
        read.clear();
        database.ReadEachRow(
            sql, [&](std::span<const Value> row) { read.insert(read.end(), row.begin(), row.end()); }, 2.5,
            "b");
    };
    readAll();
    std::vector<Value> whole;
    for (const Record& row : database.Execute(sql, 2.5, "b")) {
        for (int column = 0; column < 4; ++column)
            whole.push_back(row[column]);
    }
    EXPECT_EQ(read, whole);
    EXPECT_EQ(read.size(), 8);

    // A failure on the way, of the statement or of what takes the rows, leaves it to be run again.
    EXPECT_THROW(
        database.ReadEachRow("SELECT abs(-9223372036854775807 - (Item = 'c')) FROM Items ORDER BY Item",
                             [](std::span<const Value>) {}),
        DatabaseFailure);
    EXPECT_THROW(database.ReadEachRow(
                     sql, [](std::span<const Value>) { throw Failure("Full."); }, 2.5, "b"),
                 Failure);
    readAll();
    EXPECT_EQ(read, whole);
}

TEST_F(Databases, MistakesInAStatementAreFailures)
{
    EXPECT_THROW(database.Execute("SELECT Nothing FROM Items"), DatabaseFailure);
    EXPECT_THROW(database.Execute("SELECT ?, ?", 1), Failure);
    EXPECT_THROW(database.Execute("SELECT 1; DELETE FROM Items"), Failure);
    EXPECT_THROW(database.Execute("SELECT 1 AS One")[0]["Two"], Failure);
}

TEST_F(Databases, AnItemThatFailsIsUndoneAloneAndNothingStaysWithoutCommit)
{
    {
        DatabaseTransaction all(database);
        Add("a");
        try {
            DatabaseTransaction item(database);
            Add("b");
            Add("a");
            ADD_FAILURE() << "The duplicate was accepted";
        } catch (const DatabaseFailure& failure) {
            EXPECT_TRUE(failure.IsRefusedRow());
        }
        Add("c");
        all.Commit();
    }
    {
        const DatabaseTransaction abandoned(database);
        DatabaseTransaction item(database);
        Add("d");
        item.Commit();
    }
    EXPECT_THAT(Items(), ElementsAre("a", "c"));
}

TEST_F(Databases, WorkCannotGoOnAfterTheWholeTransactionWasLost)
{
    {
        DatabaseTransaction all(database);
        Add("a");
        EXPECT_THROW(database.Execute("INSERT OR ROLLBACK INTO Items VALUES ('a')"), DatabaseFailure);
        EXPECT_THROW(Add("b"), DatabaseFailure);
        EXPECT_THROW(all.Commit(), DatabaseFailure);
    }
    EXPECT_THAT(Items(), ElementsAre());
}

TEST_F(Databases, OnlyAFileThatIsNoDatabaseCountsAsDamaged)
{
    const auto isDamage = [this](const char* name) {
        try {
            const Database opened(Path(name), Database::Mode::ReadWrite);
            ADD_FAILURE() << name << " was opened";
            return false;
        } catch (const DatabaseFailure& failure) {
            return failure.IsDamage();
        }
    };
    WriteFileSafely(Path("letter.db"), QByteArray(5000, 'x'));
    EXPECT_TRUE(isDamage("letter.db"));
    EXPECT_FALSE(isDamage("missing.db"));
    EXPECT_FALSE(QFile::exists(Path("missing.db")));
}

/// Each way of writing one database file in the place of another.
const std::vector<std::pair<std::string, std::function<void(const QString&, const QString&)>>> kCopyingRoads{
    {"copied", CopyDatabaseFile},
    {"compacted", CompactDatabaseFile},
    {"compacted while open", [](const QString& source, const QString& target) {
         Database open(source, Database::Mode::ReadOnly);
         WriteCompactedCopy(open, target);
     }}};

TEST_F(Databases, ACopyIsReadByNoMoreThanItsSourceAndByItsOwnerAloneWhereAPrivateFileWas)
{
    const UsualFileRights usualRights;
    {
        Database source(Path("source.db"), Database::Mode::Create);
        source.Execute("CREATE TABLE Clients AS SELECT 'Ng' AS Name");
    }
    enum class Former { None, ReadableByAll, Private };
    for (const auto& [road, make] : kCopyingRoads) {
        for (const int mode : {0600, 0640, 0644}) {
            for (const auto& [former, replaced] : {std::pair{Former::None, " as a new file"},
                                                   {Former::ReadableByAll, " over a file readable by all"},
                                                   {Former::Private, " over a private file"}}) {
                GiveReaders(Path("source.db"), mode);
                RemoveFile(Path("copy.db"));
                if (former != Former::None) {
                    CopyFileSafely(Path("source.db"), Path("copy.db"));
                    former == Former::Private ? MakePrivate(Path("copy.db"))
                                              : MakeReadableByAll(Path("copy.db"));
                }
                make(Path("source.db"), Path("copy.db"));

                const std::string shown =
                    road + " from a source of mode 0" + QString::number(mode, 8).toStdString() + replaced;
                if (former == Former::Private) {
                    EXPECT_TRUE(IsPrivate(Path("copy.db"))) << shown;
                    continue;
                }
                EXPECT_EQ(ReadersOf(Path("copy.db")), ReadersOf(Path("source.db"))) << shown;
                // Wine keeps no access list, only the mode that it makes of one.
                if (!UnderWine()) {
                    EXPECT_EQ(RightsOf(Path("copy.db")), RightsOf(Path("source.db"))) << shown;
                }
                EXPECT_EQ(IsPrivate(Path("copy.db")), IsPrivate(Path("source.db"))) << shown;
            }
        }
    }
}

TEST_F(Databases, ACopyOfASourceOfAnotherGroupIsReadByThatGroupAndNoOther)
{
    const UsualFileRights usualRights;
    {
        Database source(Path("source.db"), Database::Mode::Create);
        source.Execute("CREATE TABLE Clients AS SELECT 'Ng' AS Name");
    }
    GiveReaders(Path("source.db"), 0640);
    if (!GiveAnotherGroup(Path("source.db")))
        GTEST_SKIP() << "The user has no group but their own to give the file, or the system, Windows, gives "
                        "a file no group: there the table of modes tries the entries that stand for one";
    for (const auto& [road, make] : kCopyingRoads) {
        RemoveFile(Path("copy.db"));
        make(Path("source.db"), Path("copy.db"));
        EXPECT_EQ(ReadersOf(Path("copy.db")), ReadersOf(Path("source.db"))) << road;
        EXPECT_EQ(RightsOf(Path("copy.db")), "rw-r-----") << road;
    }
}

TEST_F(Databases, ACopyOfASourceThatItsOwnerMayOnlyReadIsTheirsToChange)
{
    const UsualFileRights usualRights;
    for (const auto& [road, make] : kCopyingRoads) {
        for (const int mode : {0400, 0440, 0444}) {
            const std::string shown =
                road + " from a source of mode 0" + QString::number(mode, 8).toStdString();
            {
                Database source(Path("source.db"), Database::Mode::Create);
                source.Execute("CREATE TABLE Clients AS SELECT 'Ng' AS Name");
            }
            GiveReaders(Path("source.db"), mode);
            make(Path("source.db"), Path("copy.db"));
            EXPECT_EQ(ReadersOf(Path("copy.db")), ReadersOf(Path("source.db"))) << shown;
            Database(Path("copy.db"), Database::Mode::ReadWrite).Execute("UPDATE Clients SET Name = 'Ngô'");
            RemoveFile(Path("copy.db"));
            GiveReaders(Path("source.db"), 0600);
            RemoveFile(Path("source.db"));
        }
    }
}

TEST_F(Databases, ACopyOverALinkIsWrittenWhereTheLinkLeads)
{
    {
        Database source(Path("source.db"), Database::Mode::Create);
        source.Execute("CREATE TABLE Clients AS SELECT 'Ng' AS Name");
    }
    for (const auto& [road, make] : kCopyingRoads) {
        WriteFileSafely(Path("linked.db"), "");
        const FileLink link(Path("linked.db"), Path("link.db"));
        if (!link.IsMade())
            GTEST_SKIP()
                << "This Windows lets only an administrator make a symbolic link, and a test makes none "
                   "in developer mode";
        make(Path("source.db"), Path("link.db"));
        EXPECT_TRUE(link.LeadsToItsFile()) << road;
        EXPECT_EQ(Database(Path("linked.db"), Database::Mode::ReadOnly)
                      .Execute("SELECT Name FROM Clients")
                      .Scalar()
                      .Text(),
                  "Ng")
            << road;
    }
}

TEST_F(Databases, AFolderOfAnyLettersHoldsTheDatabaseItsLockAndItsCopies)
{
    // Letters outside Windows' 8-bit code page, in which no name could be given to the engine.
    const QString folder = Path("Ωμέγα Пётр 東京");
    EnsureFolder(folder);
    const QString file = folder + "/Ngô.db";
    {
        Database made(file, Database::Mode::Create);
        made.Execute("CREATE TABLE Clients AS SELECT 'Ng' AS Name");
    }
    const auto lock = DatabaseLock::TryAcquire(file);
    ASSERT_TRUE(lock);
    EXPECT_FALSE(DatabaseLock::TryAcquire(file));
    CopyDatabaseFile(file, folder + "/copy.db");
    CompactDatabaseFile(file, folder + "/compacted.db");
    for (const QString& name : {file, folder + "/copy.db", folder + "/compacted.db"})
        EXPECT_EQ(
            Database(name, Database::Mode::ReadOnly).Execute("SELECT Name FROM Clients").Scalar().Text(),
            "Ng");
    EXPECT_THAT(QDir(folder).entryList(QDir::Files, QDir::Name),
                testing::IsSupersetOf<QString>({"Ngô.db", "copy.db", "compacted.db"}));
}

TEST_F(Databases, TheLockHasOneHolderByWhateverPath)
{
    // A link to the file, which the copies follow too; and on Windows a name in other letters.
    const FileLink link(Path("test.db"), Path("link.db"));
    ASSERT_TRUE(link.IsMade());
    QStringList others{Path("link.db")};
    if (OnWindows())
        others.append(Path("TEST.DB"));
    for (const QString& other : others) {
        SCOPED_TRACE(other.toStdString());
        auto lock = DatabaseLock::TryAcquire(Path("test.db"));
        ASSERT_TRUE(lock);
        EXPECT_FALSE(DatabaseLock::TryAcquire(other));
        lock.reset();
        auto byOther = DatabaseLock::TryAcquire(other);
        EXPECT_TRUE(byOther);
        EXPECT_FALSE(DatabaseLock::TryAcquire(Path("test.db")));
    }
}

TEST_F(Databases, TheLockOfAProgramThatIsKilledIsFreeAtOnce)
{
    // Run again as a program of its own, the test holds the lock until it is killed.
    if (const QString held = qEnvironmentVariable("DUZO_LOCK_TO_HOLD"); !held.isEmpty()) {
        const auto lock = DatabaseLock::TryAcquire(held);
        ASSERT_TRUE(lock);
        std::puts("Holding the lock.");
        std::fflush(stdout);
        std::this_thread::sleep_for(std::chrono::minutes(2));
        return;
    }
    QProcess holder;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DUZO_LOCK_TO_HOLD", Path("test.db"));
    holder.setProcessEnvironment(environment);
    holder.start(QCoreApplication::applicationFilePath(),
                 {"--gtest_filter=Databases.TheLockOfAProgramThatIsKilledIsFreeAtOnce"});
    QByteArray said;
    while (!said.contains("Holding the lock.") && holder.waitForReadyRead(60'000))
        said += holder.readAllStandardOutput();
    ASSERT_TRUE(said.contains("Holding the lock.")) << said.toStdString();

    EXPECT_FALSE(DatabaseLock::TryAcquire(Path("test.db")));
    holder.kill();
    ASSERT_TRUE(holder.waitForFinished(60'000));
    EXPECT_TRUE(DatabaseLock::TryAcquire(Path("test.db")));
}

} // namespace
} // namespace duzo
