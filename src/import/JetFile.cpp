#include "import/JetFile.h"

#include "platform/system/Programs.h"
#include "platform/values/Text.h"

#include <QRegularExpression>
#include <QTemporaryFile>

namespace duzo::importing {
namespace {

using namespace std::chrono_literals;

constexpr qsizetype kVersionAt = 20;
constexpr qint64 kMegabyte = 1 << 20;

// The digits that mean something; past them is the noise of binary fractions.
constexpr int kSingleDigits = 7;
constexpr int kDoubleDigits = 15;

void RequireWholePages(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Failure(file.errorString());
    const bool isVersion3 = file.read(kVersionAt + 1).endsWith('\0');
    if (file.size() % (isVersion3 ? 2048 : 4096) != 0)
        throw Failure("The end of the file is missing.");
}

/// Comma-separated lines, in which a quoted field may hold commas, line breaks and doubled quotes.
class CsvReader {
public:
    explicit CsvReader(QStringView text) : mRest(text) {}

    bool AtEnd() const { return mRest.isEmpty(); }

    QStringList ReadLine()
    {
        QStringList fields;
        do
            fields.append(mRest.startsWith(u'"') ? ReadQuoted() : ReadBare());
        while (Skip(u','));
        if (!Skip(u'\n'))
            throw Failure("A row is cut short.");
        return fields;
    }

private:
    bool Skip(QChar c)
    {
        const bool isNext = mRest.startsWith(c);
        Take(isNext ? 1 : 0);
        return isNext;
    }

    QStringView Take(qsizetype length) { return std::exchange(mRest, mRest.mid(length)).left(length); }

    QString ReadBare()
    {
        const auto end = std::ranges::find_if(mRest, [](QChar c) { return c == u',' || c == u'\n'; });
        return Take(end - mRest.begin()).toString();
    }

    QString ReadQuoted()
    {
        QString text;
        while (Skip(u'"')) {
            const qsizetype end = mRest.indexOf(u'"');
            if (end < 0)
                throw Failure("A text is cut short.");
            text += Take(end + 1);
        }
        // Of a doubled quote one was kept, and so was the closing one.
        return text.chopped(1);
    }

    QStringView mRest;
};

Value Rounded(const QString& number, int digits)
{
    return Value(QString::number(number.toDouble(), 'g', digits).toDouble());
}

Value ValueOf(const QString& text, const QString& type)
{
    if (text.isEmpty())
        return {};
    if (type == u"Single")
        return Rounded(text, kSingleDigits);
    if (type == u"Double")
        return Rounded(text, kDoubleDigits);
    if (type == u"Long Integer" || type == u"Integer" || type == u"Byte" || type == u"Boolean")
        return SQLValue(text.toLongLong());
    if (const auto amount = type == u"Currency" ? Money::FromPlainText(text) : std::nullopt)
        return Value(amount->PlainText());
    return Value(text);
}

/// mdbtools' programs take a table's name where an option may stand: a name that begins with a dash is read
/// as an option, and after a "--" it is not taken at all. Such a name reaches them only inside a statement.
bool IsTakenForOption(const QString& table)
{
    return table.startsWith(u'-');
}

QString Quoted(QString name)
{
    return '"' + name.replace(u'"', "\"\"") + '"';
}

/// The columns have no types, so that each value stays as it is given. Gives the statement that adds a row.
std::string CreateTable(Database& target, const QString& table, QStringList columns)
{
    std::ranges::transform(columns, columns.begin(), Quoted);
    target.Execute(QString("CREATE TABLE %1 (%2)").arg(Quoted(table), columns.join(", ")).toStdString());
    return QString("INSERT INTO %1 VALUES (%2)")
        .arg(Quoted(table), QStringList(columns.size(), "?").join(", "))
        .toStdString();
}

} // namespace

JetFile::JetFile(const QString& path)
    : mPath(QFileInfo(path).absoluteFilePath()), mTimeLimit(10s + 1s * (QFileInfo(path).size() / kMegabyte))
{
    RequireWholePages(mPath);
    // The list of tables is a table itself: with rows of it missing, whole tables would vanish unnoticed.
    ReadRows("MSysObjects", [](const QStringList&) {});
    ReadCatalogue();
}

QStringList JetFile::TableNames() const
{
    QStringList names;
    for (const Table& table : mTables)
        names.append(table.name);
    return names;
}

void JetFile::CopyTable(const QString& name, Database& target, const std::function<void()>& keepAlive) const
{
    const auto table = std::ranges::find(mTables, name, &Table::name);
    if (table == mTables.end())
        throw Failure("There is no table " + name + ".");

    DatabaseTransaction transaction(target);
    const std::string insert = CreateTable(target, name, table->columns);
    ReadRows(name, [&](const QStringList& fields) {
        if (fields.size() != table->columns.size())
            throw Failure("A row of " + name + " does not fit its table.");
        std::vector<Value> values;
        std::ranges::transform(fields, table->types, std::back_inserter(values), ValueOf);
        target.ExecuteWith(insert, values);
        keepAlive();
    });
    transaction.Commit();
}

void JetFile::CheckTable(const QString& name, const std::function<void()>& keepAlive) const
{
    if (!IsTakenForOption(name))
        return ReadRows(name, [&](const QStringList&) { keepAlive(); });

    // A name in brackets cannot hold a closing one.
    if (name.contains(u']'))
        throw Failure("The table " + name + " cannot be read.");
    const QString from = " FROM [" + name + ']';
    // The last line says how many rows were read, whatever the rows hold; a count is the one that is stored.
    static const QRegularExpression readLine(R"(^(\d+|No) Rows? retrieved$)");
    const auto read = readLine.match(Query("SELECT *" + from, {}).trimmed().section(u'\n', -1));
    const auto stored = ParseWholeNumber(Query("SELECT COUNT(*)" + from, {"--no-footer"}).trimmed());
    if (!read.hasMatch())
        throw Failure("The rows of " + name + " cannot be read.");
    if (stored != (read.captured(1) == u"No" ? 0 : read.captured(1).toLongLong()))
        throw Failure("Not all rows of " + name + " are there.");
    keepAlive();
}

void JetFile::ReadRows(const QString& table, const std::function<void(const QStringList&)>& take) const
{
    const QString moment = "%Y-%m-%d %H:%M:%S";
    const QString text = Run("mdb-export", {"--no-header", "--bin=hex", "-D", moment, "-T", moment}, table);
    std::int64_t rows = 0;
    for (CsvReader reader(text); !reader.AtEnd(); ++rows)
        take(reader.ReadLine());
    if (ParseWholeNumber(Run("mdb-count", {}, table).trimmed()) != rows)
        throw Failure("Not all rows of " + table + " are there.");
}

QString JetFile::Query(const QString& sql, QStringList options) const
{
    QTemporaryFile statement;
    if (!statement.open() || statement.write(sql.toUtf8() + '\n') < 0 || !statement.flush())
        throw Failure("A temporary file could not be written: " + statement.errorString());
    options << "--no-pretty-print"
            << "--no-header"
            << "--input=" + statement.fileName();
    return Run("mdb-sql", options);
}

QString JetFile::Run(const QString& program, QStringList options, const QString& table) const
{
    if (IsTakenForOption(table))
        throw Failure("The table " + table + " cannot be read by name.");
    options << mPath;
    if (!table.isEmpty())
        options << table;
    const ProgramResult result = RunProgram(program, options, mTimeLimit);
    if (result.exitCode != 0 || !result.errors.isEmpty())
        throw Failure(program + " says: " + QString::fromUtf8(result.errors).section(u'\n', 0, 0));
    return QString::fromUtf8(result.output);
}

void JetFile::ReadCatalogue()
{
    static const QRegularExpression tableLine(R"(^CREATE TABLE \[(.+)\]$)");
    static const QRegularExpression columnLine(R"(^\t\[(.+)\]\t+(Long Integer|\w+))");
    for (const QString& line : Run("mdb-schema", {"--no-indexes", "--no-relations"}).split(u'\n')) {
        if (const auto table = tableLine.match(line); table.hasMatch()) {
            mTables.push_back({table.captured(1)});
        } else if (const auto column = columnLine.match(line); column.hasMatch() && !mTables.empty()) {
            mTables.back().columns.append(column.captured(1));
            mTables.back().types.append(column.captured(2));
        }
    }
    // The schema passes over a table whose description is damaged; the list of names does not.
    for (const QString& name : Run("mdb-tables", {"-1"}).split(u'\n', Qt::SkipEmptyParts)) {
        if (!TableNames().contains(name))
            throw Failure("The table " + name + " cannot be read.");
    }
}

} // namespace duzo::importing
