#include "import/ForeignRows.h"

namespace duzo::importing {
namespace {

template <class Named>
const Named* FindByName(const std::vector<Named>& items, std::string_view name)
{
    const auto found = std::ranges::find_if(items, [name](const Named& item) {
        return item.name.size() == name.size() && qstrnicmp(item.name.data(), name.data(), name.size()) == 0;
    });
    return found == items.end() ? nullptr : &*found;
}

std::vector<Value> ConvertedValues(std::string_view tableName, const RowFields& fields)
{
    const schema::Table* table = FindTable(tableName);
    std::vector<Value> values;
    values.reserve(fields.size());
    for (const Field& field : fields) {
        const schema::Column* column = table ? FindColumn(*table, field.column) : nullptr;
        if (!column)
            throw Failure(QString("There is no column %1.%2.")
                              .arg(QString::fromUtf8(tableName), QString::fromUtf8(field.column)));
        values.push_back(ConvertValue(field.value, column->type));
    }
    return values;
}

/// Each column's name in brackets, followed by `after`, with commas between them.
std::string ColumnList(const RowFields& fields, std::string_view after)
{
    std::string list;
    for (const Field& field : fields)
        list.append(list.empty() ? "[" : ", [").append(field.column).append("]").append(after);
    return list;
}

} // namespace

const schema::Table* FindTable(std::string_view name)
{
    return FindByName(schema::Tables(), name);
}

const schema::Column* FindColumn(const schema::Table& table, std::string_view name)
{
    return FindByName(table.columns, name);
}

RecordSet StoreRow(std::string_view table, const RowFields& fields, Database& database)
{
    std::string sql = "INSERT INTO " + std::string(table) + " (" + ColumnList(fields, "") + ") VALUES (?";
    for (std::size_t mark = 1; mark < fields.size(); ++mark)
        sql += ", ?";
    return database.ExecuteWith(sql + ")", ConvertedValues(table, fields));
}

void UpdateRows(std::string_view table, const RowFields& fields, std::string_view condition, const Value& key)
{
    std::string sql = "UPDATE " + std::string(table) + " SET " + ColumnList(fields, " = ?");
    std::vector<Value> values = ConvertedValues(table, fields);
    if (!condition.empty()) {
        sql.append(" WHERE ").append(condition);
        values.push_back(key);
    }
    Connection().ExecuteWith(sql, values);
}

bool Omissions::Attempt(const std::function<void()>& store, const std::function<QString()>& describe,
                        Database& database)
{
    QString reason;
    try {
        DatabaseTransaction row(database);
        store();
        row.Commit();
        return true;
    } catch (const UnfitValue& failure) {
        reason = failure.Description();
    } catch (const DatabaseFailure& failure) {
        if (!failure.IsRefusedRow())
            throw;
        reason = failure.Description();
    }
    Note(describe() + " was left out: " + reason + ".");
    return false;
}

} // namespace duzo::importing
