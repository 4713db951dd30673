#include "import/JetFile.h"

#include "platform/values/Failure.h"
#include "platform/values/Money.h"

#include <QFile>

namespace duzo::importing {
namespace {

constexpr qsizetype kVersionAt = 20;

// The digits that mean something; past them is the noise of binary fractions.
constexpr int kSingleDigits = 7;
constexpr int kDoubleDigits = 15;

/// The path, once its file is seen to end with a whole page.
const QString& RequireWholePages(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Failure(file.errorString());
    const bool isVersion3 = file.read(kVersionAt + 1).endsWith('\0');
    if (file.size() % (isVersion3 ? 2048 : 4096) != 0)
        throw Failure("The end of the file is missing.");
    return path;
}

Value Rounded(const QString& number, int digits)
{
    return Value(QString::number(number.toDouble(), 'g', digits).toDouble());
}

Value ValueOf(const QString& text, const JetReader::Column& column)
{
    if (text.isEmpty())
        return {};
    switch (column.kind) {
    case JetReader::Kind::Single:
        return Rounded(text, kSingleDigits);
    case JetReader::Kind::Double:
        return Rounded(text, kDoubleDigits);
    case JetReader::Kind::WholeNumber:
        return SQLValue(text.toLongLong());
    case JetReader::Kind::Currency:
        if (const auto amount = Money::FromPlainText(text))
            return Value(amount->PlainText());
        break;
    case JetReader::Kind::Text:
        break;
    }
    return Value(text);
}

QString Quoted(QString name)
{
    return '"' + name.replace(u'"', "\"\"") + '"';
}

/// The columns have no types, so that each value stays as it is given. Gives the statement that adds a row.
std::string CreateTable(Database& target, const JetReader::Table& table)
{
    QStringList columns;
    for (const JetReader::Column& column : table.columns)
        columns.append(Quoted(column.name));
    target.Execute(QString("CREATE TABLE %1 (%2)").arg(Quoted(table.name), columns.join(", ")).toStdString());
    return QString("INSERT INTO %1 VALUES (%2)")
        .arg(Quoted(table.name), QStringList(columns.size(), "?").join(", "))
        .toStdString();
}

} // namespace

JetFile::JetFile(const QString& path) : mReader(RequireWholePages(path)) {}

QStringList JetFile::TableNames() const
{
    QStringList names;
    for (const JetReader::Table& table : mReader.Tables())
        names.append(table.name);
    return names;
}

void JetFile::CopyTable(const QString& name, Database& target, const std::function<void()>& keepAlive) const
{
    const auto table = std::ranges::find(mReader.Tables(), name, &JetReader::Table::name);
    if (table == mReader.Tables().end())
        throw Failure("There is no table " + name + ".");

    DatabaseTransaction transaction(target);
    const std::string insert = CreateTable(target, *table);
    mReader.ReadRows(name, [&](const QStringList& fields) {
        if (fields.size() != static_cast<qsizetype>(table->columns.size()))
            throw Failure("A row of " + name + " does not fit its table.");
        std::vector<Value> values;
        std::ranges::transform(fields, table->columns, std::back_inserter(values), ValueOf);
        target.ExecuteWith(insert, values);
        keepAlive();
    });
    transaction.Commit();
}

void JetFile::CheckTable(const QString& name, const std::function<void()>& keepAlive) const
{
    mReader.CheckRows(name, keepAlive);
}

} // namespace duzo::importing
