#pragma once

#include "platform/sql/RecordSet.h"
#include "platform/values/Failure.h"

#include <array>
#include <functional>
#include <span>

struct sqlite3;

namespace duzo {

/// A statement, or the file, was refused.
class DatabaseFailure : public Failure {
public:
    static constexpr int kDamaged = -2147467259;

    DatabaseFailure(const QString& description, int number, bool onlyTheRow = false)
        : Failure(description, number), mOnlyTheRow(onlyTheRow)
    {}

    /// The file is corrupt, or no database at all.
    bool IsDamage() const { return Number() == kDamaged; }
    /// The values were refused (a constraint, a type); the database itself is in order.
    bool IsRefusedRow() const { return mOnlyTheRow; }

private:
    bool mOnlyTheRow;
};

/// One connection to one SQLite file.
class Database {
public:
    enum class Mode { ReadOnly, ReadWrite, Create };

    /// Only Create makes a file that is not there. ":memory:" is a database without a file.
    Database(const QString& path, Mode mode);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// Runs one statement. Its "?" (or "?1") marks take the arguments, each through SQLValue.
    template <class... Arguments>
    RecordSet Execute(std::string_view sql, const Arguments&... arguments)
    {
        const std::array<Value, sizeof...(Arguments)> values{SQLValue(arguments)...};
        return ExecuteWith(sql, values);
    }
    RecordSet ExecuteWith(std::string_view sql, std::span<const Value> values);

    /// Runs one statement as Execute does, but hands each row to `take` as it is read and keeps none: for a
    /// long result that is turned into something else at once. `take` may run other statements, not this one.
    template <class... Arguments>
    void ReadEachRow(std::string_view sql, const std::function<void(std::span<const Value> row)>& take,
                     const Arguments&... arguments)
    {
        const std::array<Value, sizeof...(Arguments)> values{SQLValue(arguments)...};
        ReadEachRowWith(sql, values, take);
    }
    void ReadEachRowWith(std::string_view sql, std::span<const Value> values,
                         const std::function<void(std::span<const Value> row)>& take);

    bool HasTable(const QString& name);
    bool InTransaction() const { return mOpenTransactions > 0; }

private:
    friend class DatabaseTransaction;
    class Statement;
    struct Cache;

    Statement& Prepared(std::string_view sql);
    bool TransactionWasLost() const;

    sqlite3* mHandle = nullptr;
    std::unique_ptr<Cache> mCache;
    int mOpenTransactions = 0;
};

/// All of it or none: what is not committed is rolled back when this goes out of scope.
/// Inside another it is a savepoint, so one item can fail while the rest go on.
class DatabaseTransaction {
public:
    explicit DatabaseTransaction(Database& database);
    ~DatabaseTransaction();
    DatabaseTransaction(const DatabaseTransaction&) = delete;
    DatabaseTransaction& operator=(const DatabaseTransaction&) = delete;

    void Commit();

private:
    Database& mDatabase;
    bool mOutermost;
    bool mOpen = true;
};

} // namespace duzo
