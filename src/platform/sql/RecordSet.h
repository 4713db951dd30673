#pragma once

#include "platform/sql/Value.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace duzo {

/// All that one statement gave: its rows, end to end, and what it changed.
struct StatementResult {
    std::shared_ptr<const std::vector<std::string>> columns;
    std::vector<Value> values;
    std::int64_t changes = 0;
    std::int64_t insertedKey = 0;
};

/// One row of a result. It keeps the result alive.
class Record {
public:
    Record(std::shared_ptr<const StatementResult> result, std::size_t row)
        : mResult(std::move(result)), mRow(row)
    {}

    const Value& operator[](int column) const;
    /// By the column's name or alias, without its table. An unknown name throws.
    const Value& operator[](std::string_view column) const;

private:
    std::shared_ptr<const StatementResult> mResult;
    std::size_t mRow;
};

/// The result of a statement, fetched whole: its rows can be walked while the tables are changed.
class RecordSet {
public:
    class Iterator {
    public:
        Iterator(const RecordSet* set, std::size_t row) : mSet(set), mRow(row) {}
        Record operator*() const { return (*mSet)[mRow]; }
        void operator++() { ++mRow; }
        bool operator==(const Iterator&) const = default;

    private:
        const RecordSet* mSet;
        std::size_t mRow;
    };

    explicit RecordSet(StatementResult result)
        : mResult(std::make_shared<const StatementResult>(std::move(result)))
    {}

    std::size_t size() const { return empty() ? 0 : mResult->values.size() / Columns().size(); }
    bool empty() const { return mResult->values.empty(); }
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, size()}; }
    Record operator[](std::size_t row) const { return {mResult, row}; }
    const std::vector<std::string>& Columns() const { return *mResult->columns; }

    std::optional<Record> First() const { return empty() ? std::nullopt : std::optional((*this)[0]); }

    /// The first column of the first row; NULL when there is no row.
    Value Scalar() const { return empty() ? Value() : mResult->values.front(); }

    /// Every row turned into a struct.
    template <class Convert>
    auto Map(Convert convert) const
    {
        std::vector<std::invoke_result_t<Convert, const Record&>> items;
        items.reserve(size());
        for (const Record& record : *this)
            items.push_back(convert(record));
        return items;
    }

    /// The first column of every row: List<ClientID>().
    template <class T>
    std::vector<T> List() const
    {
        return Map([](const Record& record) { return record[0].As<T>(); });
    }

    /// How many rows an INSERT, UPDATE or DELETE touched.
    std::int64_t Changes() const { return mResult->changes; }

    /// The key of the row that an INSERT made.
    template <class ID>
    ID InsertedKey() const
    {
        return ID(mResult->insertedKey);
    }

private:
    std::shared_ptr<const StatementResult> mResult;
};

} // namespace duzo
