#include "core/Connection.h"

#include "core/Globals.h"
#include "core/modUpgrader.h"
#include "platform/sql/DatabaseLock.h"
#include "platform/system/DataSources.h"
#include "platform/system/Files.h"
#include "platform/system/Paths.h"
#include "platform/system/Settings.h"
#include "platform/system/Summons.h"

#include <QFileInfo>
#include <QScopeGuard>

namespace duzo {

std::unique_ptr<Database> gConnection;

namespace {

constexpr auto kLastFileSection = "LastAccessedFile";
constexpr auto kLastFileKey = "File";

std::unique_ptr<DatabaseLock> heldLock;
std::unique_ptr<SummonsListener> heldListener;
std::function<void()> comeForward;

std::unique_ptr<DatabaseLock> Lock(const QString& path)
{
    auto lock = DatabaseLock::TryAcquire(path);
    if (!lock)
        throw DatabaseInUse(path);
    return lock;
}

std::unique_ptr<SummonsListener> Listen(const QString& path)
{
    return std::make_unique<SummonsListener>(path, [] {
        if (comeForward)
            comeForward();
    });
}

std::unique_ptr<Database> Connect(const QString& path)
{
    try {
        auto database = std::make_unique<Database>(path, Database::Mode::ReadWrite);
        if (!database->HasTable("infSystem"))
            throw Failure(ShownPath(path) +
                          " is not a Kestro's Duzo database. The file has not been changed.");
        database->Execute("SELECT * FROM infSystem");
        return database;
    } catch (const DatabaseFailure& failure) {
        // Compacting refuses a damaged file, so a backup is the way back.
        const QString advice =
            failure.IsDamage()
                ? "The file is damaged, or is not a database. It has not been changed. Please choose one of "
                  "your backups instead, from the Archive folder beside it or in the program's folder."
                : failure.Description();
        throw DatabaseFailure("Cannot connect to " + ShownPath(path) + ".\n" + advice, failure.Number());
    }
}

} // namespace

DatabaseInUse::DatabaseInUse(const QString& path)
    : Refusal(ShownPath(path) + " is open in another copy of Kestro's Duzo, or is being compacted. Please "
                                "close the other program and try again."),
      mPath(path)
{}

void CreateDatabase(const QString& path)
{
    const auto lock = Lock(path);
    if (QFileInfo::exists(path))
        throw Failure(ShownPath(path) + " exists already.");

    const QString unfinished = path + ".tmp";
    RemoveFile(unfinished);
    const auto tidyUp = qScopeGuard([&] { QFile::remove(unfinished); });
    {
        Database database(unfinished, Database::Mode::Create);
        modUpgrader::CompleteSchema(database);
    }
    ReplaceFile(unfinished, path);
}

void OpenDatabase(const QString& path)
{
    const QFileInfo file(path);
    if (!file.isFile())
        throw Failure("The database " + ShownPath(path) + " was not found.");

    ReleaseDatabase();
    auto lock = Lock(path);
    auto connection = Connect(path);
    modUpgrader::CompleteSchema(*connection);

    heldLock = std::move(lock);
    heldListener = Listen(path);
    gConnection = std::move(connection);
    gDatabasePath = file.absoluteFilePath();
    gDatabaseFolder = file.absolutePath();
    SaveSetting(kLastFileSection, kLastFileKey, gDatabasePath);
    RememberDataSource(gDatabasePath);
}

void AnswerLaterStarts(std::function<void()> answer)
{
    comeForward = std::move(answer);
}

void StopAnsweringLaterStarts()
{
    heldListener.reset();
}

void AnswerLaterStartsAgain()
{
    if (heldLock && !heldListener)
        heldListener = Listen(gDatabasePath);
}

QString LastAccessedDatabase()
{
    return GetSetting(kLastFileSection, kLastFileKey);
}

void CloseDatabase()
{
    if (gConnection && gConnection->InTransaction())
        throw Failure("The database cannot be closed in the middle of a change.");
    gConnection.reset();
}

void ConnectToDatabase()
{
    if (gConnection)
        return;
    if (!heldLock)
        throw Failure("No database is open.");
    gConnection = Connect(gDatabasePath);
}

void ReleaseDatabase()
{
    CloseDatabase();
    heldListener.reset();
    heldLock.reset();
}

bool HoldsDatabase()
{
    return heldLock != nullptr;
}

Database& Connection()
{
    ConnectToDatabase();
    return *gConnection;
}

Value GetFieldValue(std::string_view tableAndColumn)
{
    const auto point = tableAndColumn.find('.');
    const auto row = ExecuteSQL("SELECT * FROM " + std::string(tableAndColumn.substr(0, point))).First();
    return row ? (*row)[tableAndColumn.substr(point + 1)] : Value();
}

ListItems ToListItems(const RecordSet& rows)
{
    const bool hasKey = rows.Columns().size() > 1;
    return rows.Map([hasKey](const Record& row) {
        return hasKey ? ListItem{row[1].Text(), row[0].Integer()} : ListItem{row[0].Text()};
    });
}

void RequireChange(const RecordSet& result)
{
    if (result.Changes() == 0)
        throw RecordGone();
}

} // namespace duzo
