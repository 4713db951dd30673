#include "platform/sql/Database.h"

#include <QScopeGuard>

#include <sqlite3.h>

#include <unordered_map>

namespace duzo {
namespace {

constexpr int kBusyTimeoutMs = 5000;

DatabaseFailure LastFailure(sqlite3* handle)
{
    const int code = sqlite3_errcode(handle) & 0xff;
    const bool damaged = code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
    const bool onlyTheRow = code == SQLITE_CONSTRAINT || code == SQLITE_MISMATCH || code == SQLITE_TOOBIG;
    return {QString::fromUtf8(sqlite3_errmsg(handle)), damaged ? DatabaseFailure::kDamaged : code,
            onlyTheRow};
}

int OpenFlags(Database::Mode mode)
{
    const int access = mode == Database::Mode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    return access | SQLITE_OPEN_NOMUTEX | (mode == Database::Mode::Create ? SQLITE_OPEN_CREATE : 0);
}

struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

} // namespace

class Database::Statement {
public:
    Statement(sqlite3* database, std::string_view sql) : mDatabase(database)
    {
        const char* tail = nullptr;
        sqlite3_stmt* handle = nullptr;
        if (sqlite3_prepare_v3(database, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                               &handle, &tail) != SQLITE_OK)
            throw LastFailure(database);
        mHandle.reset(handle);
        if (!handle || sql.find_first_not_of("; \n", tail - sql.data()) != std::string_view::npos)
            throw Failure("Exactly one SQL statement can be run at a time.");
    }

    StatementResult Run(std::span<const Value> values)
    {
        const auto reset = qScopeGuard([this] { sqlite3_reset(mHandle.get()); });
        Bind(values);

        StatementResult result;
        int outcome = sqlite3_step(mHandle.get());
        const int width = sqlite3_column_count(mHandle.get());
        for (; outcome == SQLITE_ROW; outcome = sqlite3_step(mHandle.get())) {
            const bool isFirstRow = result.values.empty();
            for (int column = 0; column < width; ++column)
                result.values.push_back(Read(column, isFirstRow ? nullptr : &result.values.end()[-width]));
        }
        if (outcome != SQLITE_DONE)
            throw LastFailure(mDatabase);

        result.columns = ColumnNames(width);
        result.changes = sqlite3_stmt_readonly(mHandle.get()) ? 0 : sqlite3_changes64(mDatabase);
        result.insertedKey = sqlite3_last_insert_rowid(mDatabase);
        return result;
    }

    void ReadEachRow(std::span<const Value> values, const std::function<void(std::span<const Value>)>& take)
    {
        const auto reset = qScopeGuard([this] { sqlite3_reset(mHandle.get()); });
        Bind(values);

        std::vector<Value> row(sqlite3_column_count(mHandle.get()));
        int outcome = sqlite3_step(mHandle.get());
        for (bool isFirstRow = true; outcome == SQLITE_ROW; outcome = sqlite3_step(mHandle.get())) {
            for (int column = 0; column < std::ssize(row); ++column)
                row[column] = Read(column, isFirstRow ? nullptr : &row[column]);
            isFirstRow = false;
            take(row);
        }
        if (outcome != SQLITE_DONE)
            throw LastFailure(mDatabase);
    }

private:
    void Bind(std::span<const Value> values)
    {
        if (std::ssize(values) != sqlite3_bind_parameter_count(mHandle.get()))
            throw Failure(QString("The wrong number of values was given for: ") + sqlite3_sql(mHandle.get()));
        int index = 0;
        for (const Value& value : values) {
            if (Bind(++index, value.Raw()) != SQLITE_OK)
                throw LastFailure(mDatabase);
        }
    }

    int Bind(int index, const Value::Stored& value)
    {
        if (const auto* integer = std::get_if<std::int64_t>(&value))
            return sqlite3_bind_int64(mHandle.get(), index, *integer);
        if (const auto* real = std::get_if<double>(&value))
            return sqlite3_bind_double(mHandle.get(), index, *real);
        if (const auto* text = std::get_if<QString>(&value)) {
            const QByteArray bytes = text->toUtf8();
            return sqlite3_bind_text64(mHandle.get(), index, bytes.constData(), bytes.size(),
                                       SQLITE_TRANSIENT, SQLITE_UTF8);
        }
        return sqlite3_bind_null(mHandle.get(), index);
    }

    /// Days and codes repeat down a column. Sharing the text of the row above spares most allocations.
    static Value TextValue(const char* utf8, int bytes, const Value* above)
    {
        const auto* former = above ? std::get_if<QString>(&above->Raw()) : nullptr;
        const auto isSameAscii = [](QChar held, char read) {
            return held.unicode() < 0x80 && held.unicode() == static_cast<unsigned char>(read);
        };
        if (former && std::ranges::equal(*former, std::span(utf8, bytes), isSameAscii))
            return *above;
        return Value(QString::fromUtf8(utf8, bytes));
    }

    Value Read(int column, const Value* above) const
    {
        sqlite3_value* value = sqlite3_column_value(mHandle.get(), column);
        switch (sqlite3_value_type(value)) {
        case SQLITE_NULL:
            return {};
        case SQLITE_INTEGER:
            return Value(static_cast<std::int64_t>(sqlite3_value_int64(value)));
        case SQLITE_FLOAT:
            return Value(sqlite3_value_double(value));
        default:
            const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
            return TextValue(text, sqlite3_value_bytes(value), above);
        }
    }

    std::shared_ptr<const std::vector<std::string>> ColumnNames(int width)
    {
        // "SELECT *" widens when a column is added to its table.
        if (!mColumns || std::ssize(*mColumns) != width) {
            std::vector<std::string> names;
            for (int column = 0; column < width; ++column)
                names.emplace_back(sqlite3_column_name(mHandle.get(), column));
            mColumns = std::make_shared<const std::vector<std::string>>(std::move(names));
        }
        return mColumns;
    }

    sqlite3* mDatabase;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> mHandle{nullptr, sqlite3_finalize};
    std::shared_ptr<const std::vector<std::string>> mColumns;
};

struct Database::Cache {
    std::unordered_map<std::string, Statement, TextHash, std::equal_to<>> statements;
};

Database::Database(const QString& path, Mode mode) : mCache(std::make_unique<Cache>())
{
    // Setting "synchronous" reads the file, so one that is no database is refused here. The engine takes a
    // name in UTF-8 on every system, where Windows' own 8-bit names would lose the letters outside its code
    // page.
    if (sqlite3_open_v2(path.toUtf8().constData(), &mHandle, OpenFlags(mode), nullptr) != SQLITE_OK ||
        sqlite3_busy_timeout(mHandle, kBusyTimeoutMs) != SQLITE_OK ||
        sqlite3_exec(mHandle,
                     "PRAGMA synchronous = FULL; PRAGMA cache_size = -16000; PRAGMA temp_store = MEMORY",
                     nullptr, nullptr, nullptr) != SQLITE_OK) {
        const auto close = qScopeGuard([this] { sqlite3_close(mHandle); });
        throw LastFailure(mHandle);
    }
}

Database::~Database()
{
    mCache.reset();
    sqlite3_close(mHandle);
}

RecordSet Database::ExecuteWith(std::string_view sql, std::span<const Value> values)
{
    if (TransactionWasLost())
        throw DatabaseFailure("The change was undone because the database could not be written.",
                              SQLITE_ABORT);
    return RecordSet(Prepared(sql).Run(values));
}

void Database::ReadEachRowWith(std::string_view sql, std::span<const Value> values,
                               const std::function<void(std::span<const Value>)>& take)
{
    if (TransactionWasLost())
        throw DatabaseFailure("The change was undone because the database could not be written.",
                              SQLITE_ABORT);
    Prepared(sql).ReadEachRow(values, take);
}

bool Database::HasTable(const QString& name)
{
    return !Execute("SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = ? COLLATE NOCASE", name)
                .empty();
}

Database::Statement& Database::Prepared(std::string_view sql)
{
    const auto found = mCache->statements.find(sql);
    if (found != mCache->statements.end())
        return found->second;
    return mCache->statements.try_emplace(std::string(sql), mHandle, sql).first->second;
}

// On a full disk SQLite rolls the whole transaction back by itself. Work that then went on with its
// next item would be written outside any transaction.
bool Database::TransactionWasLost() const
{
    return InTransaction() && sqlite3_get_autocommit(mHandle) != 0;
}

DatabaseTransaction::DatabaseTransaction(Database& database)
    : mDatabase(database), mOutermost(!database.InTransaction())
{
    mDatabase.Execute(mOutermost ? "BEGIN" : "SAVEPOINT item");
    ++mDatabase.mOpenTransactions;
}

DatabaseTransaction::~DatabaseTransaction()
{
    if (!mOpen)
        return;
    if (!mDatabase.TransactionWasLost()) {
        const int outcome =
            sqlite3_exec(mDatabase.mHandle, mOutermost ? "ROLLBACK" : "ROLLBACK TO item; RELEASE item",
                         nullptr, nullptr, nullptr);
        // An item that cannot be undone must not be committed with the rest.
        if (outcome != SQLITE_OK)
            sqlite3_exec(mDatabase.mHandle, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    --mDatabase.mOpenTransactions;
}

void DatabaseTransaction::Commit()
{
    mDatabase.Execute(mOutermost ? "COMMIT" : "RELEASE item");
    mOpen = false;
    --mDatabase.mOpenTransactions;
}

} // namespace duzo
