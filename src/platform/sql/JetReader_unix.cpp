#include "platform/sql/JetReader.h"

#include "platform/sql/JetValues.h"
#include "platform/system/Programs.h"
#include "platform/values/Failure.h"
#include "platform/values/Text.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>

namespace duzo {
namespace {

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

/// mdbtools' programs take a table's name where an option may stand: a name that begins with a dash is read
/// as an option, and after a "--" it is not taken at all. Such a name reaches them only inside a statement.
bool IsTakenForOption(const QString& table)
{
    return table.startsWith(u'-');
}

JetReader::Kind KindOf(const QString& type)
{
    if (type == u"Single")
        return JetReader::Kind::Single;
    if (type == u"Double")
        return JetReader::Kind::Double;
    if (type == u"Long Integer" || type == u"Integer" || type == u"Byte" || type == u"Boolean")
        return JetReader::Kind::WholeNumber;
    if (type == u"Currency")
        return JetReader::Kind::Currency;
    return JetReader::Kind::Text;
}

} // namespace

/// The programs run on the file one at a time. On a damaged file they can hang, go on for ever, or end as if
/// all were well with rows missing; so each is given up when it is silent too long or says more than the file
/// could hold, and must not complain.
struct JetReader::Driver {
    QString path;
    std::chrono::milliseconds silence;
    /// No value is written in more than 64 times the bytes that it takes in the file: a number of 8 bytes
    /// is written in at most some 330 digits, a yes/no of a bit as "1,", a character of one or two bytes in
    /// at most three of UTF-8 (a quote doubled in two), a byte in two hexadecimal digits.
    qint64 mostOutput = 64 * QFileInfo(path).size() + (1 << 20);
    /// The columns of moments of each table, by their places.
    QHash<QString, QList<qsizetype>> moments;

    /// Runs one program on the file, or on one of its tables. `watch` is given each piece of its output.
    QString Run(const QString& program, QStringList options, const QString& table = {},
                const std::function<void(QByteArrayView)>& watch = {}) const
    {
        if (IsTakenForOption(table))
            throw Failure("The table " + table + " cannot be read by name.");
        options << path;
        if (!table.isEmpty())
            options << table;
        qint64 said = 0;
        const ProgramResult result = RunWatchedProgram(program, options, silence, [&](QByteArrayView output) {
            said += output.size();
            if (said > mostOutput)
                throw Failure(program + " says more than the file can hold.");
            if (watch)
                watch(output);
        });
        if (result.exitCode != 0 || !result.errors.isEmpty())
            throw Failure(program + " says: " + QString::fromUtf8(result.errors).section(u'\n', 0, 0));
        return QString::fromUtf8(result.output);
    }

    /// Runs one statement of mdb-sql.
    QString Query(const QString& sql, QStringList options) const
    {
        QTemporaryFile statement;
        if (!statement.open() || statement.write(sql.toUtf8() + '\n') < 0 || !statement.flush())
            throw Failure("A temporary file could not be written: " + statement.errorString());
        options << "--no-pretty-print"
                << "--no-header"
                << "--input=" + statement.fileName();
        return Run("mdb-sql", options);
    }
};

JetReader::JetReader(const QString& path, std::chrono::milliseconds silence)
    : mDriver(new Driver{QFileInfo(path).absoluteFilePath(), silence})
{
    // The list of tables is a table itself: with rows of it missing, whole tables would vanish unnoticed.
    ReadRows("MSysObjects", [](const QStringList&) {});

    static const QRegularExpression tableLine(R"(^CREATE TABLE \[(.+)\]$)");
    static const QRegularExpression columnLine(R"(^\t\[(.+)\]\t+(Long Integer|\w+))");
    for (const QString& line : mDriver->Run("mdb-schema", {"--no-indexes", "--no-relations"}).split(u'\n')) {
        if (const auto table = tableLine.match(line); table.hasMatch())
            mTables.push_back({table.captured(1)});
        else if (const auto column = columnLine.match(line); column.hasMatch() && !mTables.empty()) {
            if (column.captured(2) == u"DateTime")
                mDriver->moments[mTables.back().name].append(qsizetype(mTables.back().columns.size()));
            mTables.back().columns.push_back({column.captured(1), KindOf(column.captured(2))});
        }
    }
    // The schema passes over a table whose description is damaged; the list of names does not.
    for (const QString& name : mDriver->Run("mdb-tables", {"-1"}).split(u'\n', Qt::SkipEmptyParts)) {
        if (std::ranges::find(mTables, name, &Table::name) == mTables.end())
            throw Failure("The table " + name + " cannot be read.");
    }
}

JetReader::~JetReader() = default;

void JetReader::ReadRows(const QString& table, const std::function<void(const QStringList&)>& take) const
{
    // The count first, so that an export that gives more rows than that is given up as soon as it does.
    const auto stored = ParseWholeNumber(mDriver->Run("mdb-count", {}, table).trimmed());
    if (!stored)
        throw Failure("The rows of " + table + " cannot be counted.");
    const QString moment = "%Y-%m-%d %H:%M:%S";
    std::int64_t given = 0;
    bool isQuoted = false;
    const QString text =
        mDriver->Run("mdb-export", {"--no-header", "--bin=hex", "-D", moment, "-T", moment}, table,
                     [&](QByteArrayView output) {
                         // A row ends at a line break outside quotes; a doubled quote inside them changes
                         // nothing.
                         for (const char c : output) {
                             isQuoted = isQuoted != (c == '"');
                             given += !isQuoted && c == '\n' ? 1 : 0;
                         }
                         if (given > *stored)
                             throw Failure("The table " + table + " gives more rows than it holds.");
                     });
    // mdbtools rounds a moment to the second, and one that it rounds up to midnight it writes as 24:00:00 of
    // the day before. A moment before the end of 1899 it writes as "1900-01-00 00:00:00", which is passed on
    // as it is, as is any other form of its own.
    const QList<qsizetype> moments = mDriver->moments.value(table);
    std::int64_t rows = 0;
    for (CsvReader reader(text); !reader.AtEnd(); ++rows) {
        QStringList fields = reader.ReadLine();
        for (const qsizetype column : moments) {
            if (column >= fields.size() || fields[column].isEmpty())
                continue;
            if (const auto moment = jet::RoundedMoment(fields[column].toStdWString()))
                fields[column] = QString::fromStdWString(*moment);
        }
        take(fields);
    }
    if (*stored != rows)
        throw Failure("Not all rows of " + table + " are there.");
}

void JetReader::CheckRows(const QString& table, const std::function<void()>& keepAlive) const
{
    if (!IsTakenForOption(table))
        return ReadRows(table, [&](const QStringList&) { keepAlive(); });

    // A name in brackets cannot hold a closing one.
    if (table.contains(u']'))
        throw Failure("The table " + table + " cannot be read.");
    const QString from = " FROM [" + table + ']';
    // The last line says how many rows were read, whatever the rows hold; a count is the one that is stored.
    static const QRegularExpression readLine(R"(^(\d+|No) Rows? retrieved$)");
    const auto read = readLine.match(mDriver->Query("SELECT *" + from, {}).trimmed().section(u'\n', -1));
    const auto stored = ParseWholeNumber(mDriver->Query("SELECT COUNT(*)" + from, {"--no-footer"}).trimmed());
    if (!read.hasMatch())
        throw Failure("The rows of " + table + " cannot be read.");
    const qint64 given = read.captured(1) == u"No" ? 0 : read.captured(1).toLongLong();
    if (stored < given)
        throw Failure("The table " + table + " gives more rows than it holds.");
    if (stored != given)
        throw Failure("Not all rows of " + table + " are there.");
    keepAlive();
}

} // namespace duzo
