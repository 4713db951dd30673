#include "platform/sql/JetReader.h"

#include "platform/system/Paths.h"
#include "platform/values/Failure.h"
#include "platform/values/Text.h"

#include <QDir>
#include <QFileInfo>

#include <windows.h>

#include <sql.h>
#include <sqlext.h>

namespace duzo {
namespace {

constexpr auto kDriverName = "Microsoft Access Driver (*.mdb)";
constexpr qint64 kMegabyte = 1 << 20;
constexpr SQLLEN kChunk = 4096; // characters or bytes of a value, read at a time

const SQLWCHAR* Wide(const std::wstring& text)
{
    return reinterpret_cast<const SQLWCHAR*>(text.c_str());
}

/// What the driver says of the last call on a handle: its first record.
QString Diagnosis(SQLSMALLINT type, SQLHANDLE handle, QString* state = nullptr)
{
    SQLWCHAR code[6] = {};
    SQLINTEGER native = 0;
    SQLWCHAR text[1024] = {};
    SQLSMALLINT length = 0;
    if (!SQL_SUCCEEDED(SQLGetDiagRecW(type, handle, 1, code, &native, text, 1024, &length)))
        return "the driver gave no reason.";
    if (state)
        *state = QString::fromWCharArray(reinterpret_cast<wchar_t*>(code), 5);
    return QString::fromWCharArray(reinterpret_cast<wchar_t*>(text), std::min<int>(length, 1023));
}

/// The path as the driver opens it. Under Wine, the driver is one of the host's, which knows no drives.
QString PathForDriver(const QString& path)
{
    const QString host = PathOnWineHost(path);
    return host.isEmpty() ? QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()) : host;
}

JetReader::Kind KindOf(SQLSMALLINT type)
{
    switch (type) {
    case SQL_BIT:
    case SQL_TINYINT:
    case SQL_SMALLINT:
    case SQL_INTEGER:
    case SQL_BIGINT:
        return JetReader::Kind::WholeNumber;
    case SQL_REAL:
        return JetReader::Kind::Single;
    case SQL_FLOAT:
    case SQL_DOUBLE:
        return JetReader::Kind::Double;
    case SQL_NUMERIC:
    case SQL_DECIMAL:
        return JetReader::Kind::Currency;
    default:
        return JetReader::Kind::Text;
    }
}

bool IsMoment(SQLSMALLINT type)
{
    return type == SQL_TYPE_TIMESTAMP || type == SQL_TYPE_DATE || type == SQL_TYPE_TIME ||
           type == SQL_DATETIME;
}

bool IsBinary(SQLSMALLINT type)
{
    return type == SQL_BINARY || type == SQL_VARBINARY || type == SQL_LONGVARBINARY;
}

/// The statement that reads a whole table. A name in brackets cannot hold a closing one.
std::wstring FromTable(const QString& select, const QString& table)
{
    if (table.contains(u']'))
        throw Failure("The table " + table + " cannot be read.");
    return (select + " FROM [" + table + ']').toStdWString();
}

} // namespace

/// A connection through ODBC's Access driver, read only.
struct JetReader::Driver {
    SQLHENV environment = SQL_NULL_HENV;
    SQLHDBC connection = SQL_NULL_HDBC;
    bool connected = false;
    SQLULEN timeLimit = 0; // seconds

    Driver() = default;
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    ~Driver()
    {
        if (connected)
            SQLDisconnect(connection);
        if (connection)
            SQLFreeHandle(SQL_HANDLE_DBC, connection);
        if (environment)
            SQLFreeHandle(SQL_HANDLE_ENV, environment);
    }

    /// One statement, and its result, for as long as it lives.
    class Statement {
    public:
        /// Runs a statement; without one, lists the tables. A statement that may be denied for want of the
        /// right to read is then IsDenied(), and any other failure throws.
        Statement(const Driver& driver, const std::wstring& sql, bool mayBeDenied = false)
        {
            if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, driver.connection, &mHandle)))
                throw Failure("The Jet file cannot be read: " + Diagnosis(SQL_HANDLE_DBC, driver.connection));
            // A driver that cannot keep time says so, and reads all the same.
            SQLSetStmtAttrW(mHandle, SQL_ATTR_QUERY_TIMEOUT, reinterpret_cast<SQLPOINTER>(driver.timeLimit),
                            0);
            static const std::wstring kTables = L"TABLE";
            const SQLRETURN result = sql.empty()
                                         ? SQLTablesW(mHandle, nullptr, 0, nullptr, 0, nullptr, 0,
                                                      const_cast<SQLWCHAR*>(Wide(kTables)), SQL_NTS)
                                         : SQLExecDirectW(mHandle, const_cast<SQLWCHAR*>(Wide(sql)), SQL_NTS);
            if (SQL_SUCCEEDED(result))
                return;
            QString state;
            const QString reason = Diagnosis(SQL_HANDLE_STMT, mHandle, &state);
            // 42000: no read permission, which the Access driver gives for the system's tables.
            mDenied = mayBeDenied && state == "42000";
            if (!mDenied) {
                SQLFreeHandle(SQL_HANDLE_STMT, mHandle);
                throw Failure("The Jet file cannot be read: " + reason);
            }
        }
        ~Statement() { SQLFreeHandle(SQL_HANDLE_STMT, mHandle); }
        Statement(const Statement&) = delete;
        Statement& operator=(const Statement&) = delete;

        /// The name and the type of each column.
        std::vector<std::pair<QString, SQLSMALLINT>> Columns() const
        {
            SQLSMALLINT count = 0;
            Check(SQLNumResultCols(mHandle, &count));
            std::vector<std::pair<QString, SQLSMALLINT>> columns;
            for (SQLUSMALLINT column = 1; column <= count; ++column) {
                SQLWCHAR name[512] = {};
                SQLSMALLINT length = 0;
                SQLSMALLINT type = 0;
                SQLULEN size = 0;
                SQLSMALLINT digits = 0;
                SQLSMALLINT nullable = 0;
                Check(SQLDescribeColW(mHandle, column, name, 512, &length, &type, &size, &digits, &nullable));
                columns.emplace_back(
                    QString::fromWCharArray(reinterpret_cast<wchar_t*>(name), std::min<int>(length, 511)),
                    type);
            }
            return columns;
        }

        bool IsDenied() const { return mDenied; }

        bool Fetch() const
        {
            const SQLRETURN result = SQLFetch(mHandle);
            if (result == SQL_NO_DATA)
                return false;
            Check(result);
            return true;
        }

        /// A value as text; empty for Null.
        QString Text(SQLUSMALLINT column, SQLSMALLINT type) const
        {
            if (IsMoment(type))
                return Moment(column);
            if (IsBinary(type))
                return Bytes(column);
            QString text;
            for (;;) {
                SQLWCHAR chunk[kChunk + 1] = {};
                SQLLEN length = 0;
                const SQLRETURN result =
                    SQLGetData(mHandle, column, SQL_C_WCHAR, chunk, sizeof(chunk), &length);
                if (result == SQL_NO_DATA)
                    return text;
                Check(result);
                if (length == SQL_NULL_DATA)
                    return {};
                // A chunk that is cut short is full, but for its closing NUL.
                const bool isCut = length == SQL_NO_TOTAL || length >= static_cast<SQLLEN>(sizeof(chunk));
                const qsizetype characters = isCut ? kChunk : length / static_cast<SQLLEN>(sizeof(SQLWCHAR));
                text += QString::fromWCharArray(reinterpret_cast<wchar_t*>(chunk), characters);
                if (!isCut)
                    return text;
            }
        }

    private:
        QString Moment(SQLUSMALLINT column) const
        {
            SQL_TIMESTAMP_STRUCT moment{};
            SQLLEN length = 0;
            Check(SQLGetData(mHandle, column, SQL_C_TYPE_TIMESTAMP, &moment, sizeof(moment), &length));
            if (length == SQL_NULL_DATA)
                return {};
            return QString::asprintf("%04d-%02u-%02u %02u:%02u:%02u", moment.year, moment.month, moment.day,
                                     moment.hour, moment.minute, moment.second);
        }

        QString Bytes(SQLUSMALLINT column) const
        {
            QByteArray bytes;
            for (;;) {
                char chunk[kChunk] = {};
                SQLLEN length = 0;
                const SQLRETURN result = SQLGetData(mHandle, column, SQL_C_BINARY, chunk, kChunk, &length);
                if (result == SQL_NO_DATA)
                    break;
                Check(result);
                if (length == SQL_NULL_DATA)
                    return {};
                const bool isCut = length == SQL_NO_TOTAL || length > kChunk;
                bytes.append(chunk, isCut ? kChunk : length);
                if (!isCut)
                    break;
            }
            return QString::fromLatin1(bytes.toHex().toUpper());
        }

        void Check(SQLRETURN result) const
        {
            if (!SQL_SUCCEEDED(result))
                throw Failure("The Jet file cannot be read: " + Diagnosis(SQL_HANDLE_STMT, mHandle));
        }

        SQLHSTMT mHandle = SQL_NULL_HSTMT;
        bool mDenied = false;
    };

    /// The list of tables is a table itself, of which a damaged file may have lost rows; and a driver may
    /// pass over a table whose description it cannot read. Where the driver lets that list be read, it is
    /// read and counted, and each table in it must be among `names`; the Access driver keeps it to itself,
    /// and answers for it.
    void RequireWholeCatalogue(const QStringList& names) const
    {
        constexpr std::int64_t kTableType = 1;
        constexpr std::int64_t kSystemFlags = 0x80000002;
        std::int64_t rows = 0;
        {
            const Statement catalogue(*this, L"SELECT Name, Type, Flags FROM [MSysObjects]", true);
            if (catalogue.IsDenied())
                return;
            while (catalogue.Fetch()) {
                ++rows;
                const QString name = catalogue.Text(1, SQL_WVARCHAR);
                const auto type = ParseWholeNumber(catalogue.Text(2, SQL_WVARCHAR)).value_or(0);
                const auto flags = ParseWholeNumber(catalogue.Text(3, SQL_WVARCHAR)).value_or(0);
                if ((type & 0x7F) == kTableType && !(flags & kSystemFlags) && !names.contains(name))
                    throw Failure("The table " + name + " cannot be read.");
            }
        }
        const Statement count(*this, L"SELECT COUNT(*) FROM [MSysObjects]");
        if (!count.Fetch() || ParseWholeNumber(count.Text(1, SQL_WVARCHAR).trimmed()) != rows)
            throw Failure("Not all rows of MSysObjects are there.");
    }
};

JetReader::JetReader(const QString& path) : mDriver(std::make_unique<Driver>())
{
    mDriver->timeLimit = 10 + static_cast<SQLULEN>(QFileInfo(path).size() / kMegabyte);
    const QString file = PathForDriver(path);
    // The driver's parameters are separated by semicolons, which no braces keep out of a path for every
    // driver.
    if (file.contains(u';'))
        throw Failure("The Jet file cannot be read under a name with a semicolon: " + ShownPath(path));

    Driver& driver = *mDriver;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &driver.environment)) ||
        !SQL_SUCCEEDED(SQLSetEnvAttr(driver.environment, SQL_ATTR_ODBC_VERSION,
                                     reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0)) ||
        !SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_DBC, driver.environment, &driver.connection)))
        throw Failure("The Jet file cannot be read: ODBC is not available.");
    SQLSetConnectAttrW(driver.connection, SQL_ATTR_ACCESS_MODE,
                       reinterpret_cast<SQLPOINTER>(SQL_MODE_READ_ONLY), 0);

    const std::wstring connection =
        QString("DRIVER={%1};DBQ=%2;ReadOnly=1;Exclusive=0;").arg(kDriverName, file).toStdWString();
    SQLWCHAR completed[1024] = {};
    SQLSMALLINT length = 0;
    const SQLRETURN result =
        SQLDriverConnectW(driver.connection, nullptr, const_cast<SQLWCHAR*>(Wide(connection)), SQL_NTS,
                          completed, 1024, &length, SQL_DRIVER_NOPROMPT);
    if (!SQL_SUCCEEDED(result)) {
        QString state;
        const QString reason = Diagnosis(SQL_HANDLE_DBC, driver.connection, &state);
        // IM002: no such data source, and no such driver.
        throw Failure(QString("The Jet file cannot be read through the ODBC driver \"%1\": %2")
                          .arg(kDriverName, state == "IM002" ? "it is not installed." : reason));
    }
    driver.connected = true;

    // The names first: a driver may keep one statement open at a time.
    QStringList names;
    {
        const Driver::Statement tables(driver, {});
        // The system's own tables are not the file's: the Access driver refuses to read them, and another
        // driver may list them among the others.
        while (tables.Fetch()) {
            const QString name = tables.Text(3, SQL_WVARCHAR);
            if (!name.startsWith("MSys", Qt::CaseInsensitive))
                names.append(name);
        }
    }
    driver.RequireWholeCatalogue(names);
    for (const QString& name : names) {
        const Driver::Statement table(driver, FromTable("SELECT *", name));
        Table& described = mTables.emplace_back(Table{name});
        for (const auto& [column, type] : table.Columns())
            described.columns.push_back({column, KindOf(type)});
    }
}

JetReader::~JetReader() = default;

void JetReader::ReadRows(const QString& table, const std::function<void(const QStringList&)>& take) const
{
    std::int64_t rows = 0;
    {
        const Driver::Statement statement(*mDriver, FromTable("SELECT *", table));
        const auto columns = statement.Columns();
        while (statement.Fetch()) {
            QStringList fields;
            for (std::size_t column = 0; column < columns.size(); ++column)
                fields.append(statement.Text(static_cast<SQLUSMALLINT>(column + 1), columns[column].second));
            take(fields);
            ++rows;
        }
    }
    // The driver gives a count in a form of its own: it is read as text, as every value is.
    const Driver::Statement count(*mDriver, FromTable("SELECT COUNT(*)", table));
    if (!count.Fetch() || ParseWholeNumber(count.Text(1, SQL_WVARCHAR).trimmed()) != rows)
        throw Failure("Not all rows of " + table + " are there.");
}

void JetReader::CheckRows(const QString& table, const std::function<void()>& keepAlive) const
{
    ReadRows(table, [&](const QStringList&) { keepAlive(); });
}

} // namespace duzo
