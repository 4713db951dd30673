#include "platform/sql/JetOdbc_win.h"

#include "platform/sql/JetValues.h"

#include <windows.h>

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <cctype>
#include <cwctype>

namespace duzo::jetodbc {
namespace {

constexpr SQLLEN kChunk = 4096; // bytes of a value, read at a time

std::string Narrow(const std::wstring& text)
{
    std::string narrow;
    for (const wchar_t c : text)
        narrow += c < 0x80 ? static_cast<char>(c) : '?';
    return narrow;
}

SQLWCHAR* Wide(const std::wstring& text)
{
    return reinterpret_cast<SQLWCHAR*>(const_cast<wchar_t*>(text.c_str()));
}

std::wstring FromWide(const SQLWCHAR* text, std::size_t length)
{
    return std::wstring(reinterpret_cast<const wchar_t*>(text), length);
}

struct Diagnosis {
    std::wstring state;
    std::wstring text;
};

/// What the driver, or the driver manager, says of the last call on a handle: its first record.
Diagnosis Diagnose(SQLSMALLINT type, SQLHANDLE handle)
{
    SQLWCHAR code[6] = {};
    SQLINTEGER native = 0;
    SQLWCHAR text[1024] = {};
    SQLSMALLINT length = 0;
    Diagnosis diagnosis;
    if (SQL_SUCCEEDED(SQLGetDiagRecW(type, handle, 1, code, &native, text, 1024, &length))) {
        diagnosis.state = FromWide(code, 5);
        diagnosis.text = FromWide(text, std::min<std::size_t>(length, 1023));
    } else {
        diagnosis.text = L"the driver gave no reason.";
    }
    return diagnosis;
}

/// A driver that is listed, but whose library this process cannot load: IM003, which the driver manager
/// that Wine passes calls on to gives as a warning that it cannot open the library.
bool CannotBeLoaded(const Diagnosis& diagnosis)
{
    return diagnosis.state == L"IM002" || diagnosis.state == L"IM003" ||
           diagnosis.text.find(L"Can't open lib") != std::wstring::npos;
}

Kind KindOf(SQLSMALLINT type)
{
    switch (type) {
    case SQL_BIT:
    case SQL_TINYINT:
    case SQL_SMALLINT:
    case SQL_INTEGER:
    case SQL_BIGINT:
        return Kind::WholeNumber;
    case SQL_REAL:
        return Kind::Single;
    case SQL_FLOAT:
    case SQL_DOUBLE:
        return Kind::Double;
    case SQL_NUMERIC:
    case SQL_DECIMAL:
        return Kind::Currency;
    default:
        return Kind::Text;
    }
}

// A driver may describe a Jet moment as a date alone, and then give its time of day to no structure, only
// to its text; so every moment is read as text.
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
std::wstring FromTable(const std::wstring& select, const std::wstring& table)
{
    if (table.find(L']') != std::wstring::npos)
        throw Error(L"The table " + table + L" cannot be read.");
    return select + L" FROM [" + table + L"]";
}

std::int64_t WholeNumber(std::wstring text)
{
    while (!text.empty() && std::iswspace(text.back()))
        text.pop_back();
    std::size_t end = 0;
    try {
        const long long number = std::stoll(text, &end);
        if (end == text.size())
            return number;
    } catch (const std::exception&) {
    }
    throw Error(L"\"" + text + L"\" is not a whole number.");
}

const std::wstring kUnreadable = L"The Jet file cannot be read: ";

/// One statement, and its result, for as long as it lives.
class Statement {
public:
    /// Runs a statement; without one, lists the tables. A statement that may be denied for want of the right
    /// to read is then IsDenied(), and any other failure throws.
    Statement(SQLHDBC connection, SQLULEN timeLimit, const std::wstring& sql, bool mayBeDenied = false)
    {
        if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, connection, &mHandle)))
            throw Error(kUnreadable + Diagnose(SQL_HANDLE_DBC, connection).text);
        // A driver that cannot keep time says so, and reads all the same.
        SQLSetStmtAttrW(mHandle, SQL_ATTR_QUERY_TIMEOUT, reinterpret_cast<SQLPOINTER>(timeLimit), 0);
        static const std::wstring kTables = L"TABLE";
        const SQLRETURN result =
            sql.empty() ? SQLTablesW(mHandle, nullptr, 0, nullptr, 0, nullptr, 0, Wide(kTables), SQL_NTS)
                        : SQLExecDirectW(mHandle, Wide(sql), SQL_NTS);
        if (SQL_SUCCEEDED(result))
            return;
        const Diagnosis diagnosis = Diagnose(SQL_HANDLE_STMT, mHandle);
        // 42000: no read permission, which the Access driver gives for the system's tables.
        mDenied = mayBeDenied && diagnosis.state == L"42000";
        if (!mDenied) {
            SQLFreeHandle(SQL_HANDLE_STMT, mHandle);
            throw Error(kUnreadable + diagnosis.text);
        }
    }
    ~Statement() { SQLFreeHandle(SQL_HANDLE_STMT, mHandle); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    /// The name and the type of each column.
    std::vector<std::pair<std::wstring, SQLSMALLINT>> Columns() const
    {
        SQLSMALLINT count = 0;
        Check(SQLNumResultCols(mHandle, &count));
        std::vector<std::pair<std::wstring, SQLSMALLINT>> columns;
        for (SQLUSMALLINT column = 1; column <= count; ++column) {
            SQLWCHAR name[512] = {};
            SQLSMALLINT length = 0;
            SQLSMALLINT type = 0;
            SQLULEN size = 0;
            SQLSMALLINT digits = 0;
            SQLSMALLINT nullable = 0;
            Check(SQLDescribeColW(mHandle, column, name, 512, &length, &type, &size, &digits, &nullable));
            columns.emplace_back(FromWide(name, std::min<std::size_t>(length, 511)), type);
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
    std::wstring Text(SQLUSMALLINT column, SQLSMALLINT type) const
    {
        if (IsBinary(type))
            return Bytes(column);
        static_assert(sizeof(wchar_t) == sizeof(SQLWCHAR));
        jet::ChunkedText text;
        for (;;) {
            SQLLEN length = 0;
            const SQLRETURN result = SQLGetData(mHandle, column, SQL_C_WCHAR, text.Buffer(),
                                                jet::ChunkedText::kBufferBytes, &length);
            if (result == SQL_NO_DATA)
                break;
            Check(result);
            if (length == SQL_NULL_DATA)
                return {};
            if (!text.Take(length == SQL_NO_TOTAL ? std::nullopt : std::optional<std::int64_t>(length)))
                break;
            // More to come, and nothing given: it would be asked for ever.
            if (text.HasStalled())
                throw Error(kUnreadable + L"the driver gives a text without its characters.");
        }
        const std::wstring read = text.Text();
        return IsMoment(type) ? jet::RoundedMoment(read).value_or(read) : read;
    }

private:
    std::wstring Bytes(SQLUSMALLINT column) const
    {
        static constexpr wchar_t kDigits[] = L"0123456789ABCDEF";
        std::wstring text;
        for (;;) {
            unsigned char chunk[kChunk] = {};
            SQLLEN length = 0;
            const SQLRETURN result = SQLGetData(mHandle, column, SQL_C_BINARY, chunk, kChunk, &length);
            if (result == SQL_NO_DATA)
                break;
            Check(result);
            if (length == SQL_NULL_DATA)
                return {};
            const bool isCut = length == SQL_NO_TOTAL || length > kChunk;
            for (SQLLEN i = 0; i < (isCut ? kChunk : length); ++i)
                text += {kDigits[chunk[i] >> 4], kDigits[chunk[i] & 0xF]};
            if (!isCut)
                break;
        }
        return text;
    }

    void Check(SQLRETURN result) const
    {
        if (!SQL_SUCCEEDED(result))
            throw Error(kUnreadable + Diagnose(SQL_HANDLE_STMT, mHandle).text);
    }

    SQLHSTMT mHandle = SQL_NULL_HSTMT;
    bool mDenied = false;
};

} // namespace

Error::Error(std::wstring text) : std::runtime_error(Narrow(text)), mText(std::move(text)) {}

NoDriver::NoDriver() : Error(L"No Access driver is installed.") {}

std::vector<std::wstring> InstalledDrivers()
{
    SQLHENV environment = SQL_NULL_HENV;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &environment)))
        return {};
    SQLSetEnvAttr(environment, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    std::vector<std::wstring> names;
    SQLWCHAR name[512] = {};
    SQLWCHAR attributes[2048] = {};
    SQLSMALLINT nameLength = 0;
    SQLSMALLINT attributesLength = 0;
    for (SQLUSMALLINT direction = SQL_FETCH_FIRST; SQL_SUCCEEDED(SQLDriversW(
             environment, direction, name, 512, &nameLength, attributes, 2048, &attributesLength));
         direction = SQL_FETCH_NEXT)
        names.push_back(FromWide(name, std::min<std::size_t>(nameLength, 511)));
    SQLFreeHandle(SQL_HANDLE_ENV, environment);
    return names;
}

struct Connection::Handles {
    SQLHENV environment = SQL_NULL_HENV;
    SQLHDBC connection = SQL_NULL_HDBC;
    bool connected = false;
    SQLULEN timeLimit = 0; // seconds

    ~Handles()
    {
        if (connected)
            SQLDisconnect(connection);
        if (connection)
            SQLFreeHandle(SQL_HANDLE_DBC, connection);
        if (environment)
            SQLFreeHandle(SQL_HANDLE_ENV, environment);
    }

    /// Opens the file through the driver; false when the driver cannot be loaded.
    bool Connect(const std::wstring& driver, const std::wstring& path)
    {
        if (connection)
            SQLFreeHandle(SQL_HANDLE_DBC, connection);
        connection = SQL_NULL_HDBC;
        if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_DBC, environment, &connection)))
            throw Error(kUnreadable + L"ODBC is not available.");
        SQLSetConnectAttrW(connection, SQL_ATTR_ACCESS_MODE, reinterpret_cast<SQLPOINTER>(SQL_MODE_READ_ONLY),
                           0);
        const std::wstring text = L"DRIVER={" + driver + L"};DBQ=" + path + L";ReadOnly=1;Exclusive=0;";
        SQLWCHAR completed[1024] = {};
        SQLSMALLINT length = 0;
        if (SQL_SUCCEEDED(SQLDriverConnectW(connection, nullptr, Wide(text), SQL_NTS, completed, 1024,
                                            &length, SQL_DRIVER_NOPROMPT)))
            return connected = true;
        const Diagnosis diagnosis = Diagnose(SQL_HANDLE_DBC, connection);
        if (CannotBeLoaded(diagnosis))
            return false;
        throw Error(L"The Jet file cannot be read through the ODBC driver \"" + driver + L"\": " +
                    diagnosis.text);
    }

    /// The list of tables is a table itself, of which a damaged file may have lost rows; and a driver may
    /// pass over a table whose description it cannot read. Where the driver lets that list be read, it is
    /// read and counted, and each table in it must be among `tables`; the Access driver keeps it to itself,
    /// and answers for it.
    void RequireWholeCatalogue(const std::vector<Table>& tables) const
    {
        constexpr std::int64_t kTableType = 1;
        constexpr std::int64_t kSystemFlags = 0x80000002;
        std::int64_t rows = 0;
        {
            const Statement catalogue(connection, timeLimit, L"SELECT Name, Type, Flags FROM [MSysObjects]",
                                      true);
            if (catalogue.IsDenied())
                return;
            while (catalogue.Fetch()) {
                ++rows;
                const std::wstring name = catalogue.Text(1, SQL_WVARCHAR);
                const std::wstring type = catalogue.Text(2, SQL_WVARCHAR);
                const std::wstring flags = catalogue.Text(3, SQL_WVARCHAR);
                const bool isTable = !type.empty() && (WholeNumber(type) & 0x7F) == kTableType;
                const bool isSystem = !flags.empty() && (WholeNumber(flags) & kSystemFlags);
                if (isTable && !isSystem && std::ranges::find(tables, name, &Table::name) == tables.end())
                    throw Error(L"The table " + name + L" cannot be read.");
            }
        }
        const Statement count(connection, timeLimit, L"SELECT COUNT(*) FROM [MSysObjects]");
        if (!count.Fetch() || WholeNumber(count.Text(1, SQL_WVARCHAR)) != rows)
            throw Error(L"Not all rows of MSysObjects are there.");
    }
};

Connection::Connection(const std::wstring& path, unsigned long timeLimitSeconds)
    : mHandles(std::make_unique<Handles>())
{
    Handles& handles = *mHandles;
    handles.timeLimit = timeLimitSeconds;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &handles.environment)) ||
        !SQL_SUCCEEDED(SQLSetEnvAttr(handles.environment, SQL_ATTR_ODBC_VERSION,
                                     reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0)))
        throw Error(kUnreadable + L"ODBC is not available.");

    // A driver that is not listed is not tried; one that is listed may still be one that this process
    // cannot load, such as a driver of the other width, or one that refuses a file that the next one reads.
    const std::vector<std::wstring> installed = InstalledDrivers();
    std::wstring refused;
    const bool connected = std::ranges::any_of(kDriverNames, [&](const std::wstring& driver) {
        try {
            return std::ranges::find(installed, driver) != installed.end() && handles.Connect(driver, path);
        } catch (const Error& error) {
            refused += (refused.empty() ? L"" : L"\n") + error.Text();
            return false;
        }
    });
    if (!connected && !refused.empty())
        throw Refused(refused);
    if (!connected)
        throw NoDriver();

    // The names first: a driver may keep one statement open at a time.
    {
        const Statement tables(handles.connection, handles.timeLimit, {});
        // The system's own tables are not the file's: the Access driver refuses to read them, and another
        // driver may list them among the others.
        while (tables.Fetch()) {
            std::wstring name = tables.Text(3, SQL_WVARCHAR);
            std::wstring prefix = name.substr(0, 4);
            std::ranges::transform(prefix, prefix.begin(), [](wchar_t c) { return std::towlower(c); });
            if (prefix != L"msys")
                mTables.push_back({std::move(name)});
        }
    }
    handles.RequireWholeCatalogue(mTables);
    for (Table& table : mTables) {
        const Statement statement(handles.connection, handles.timeLimit, FromTable(L"SELECT *", table.name));
        for (const auto& [column, type] : statement.Columns())
            table.columns.push_back({column, KindOf(type)});
    }
}

Connection::~Connection() = default;

std::int64_t Connection::CountRows(const std::wstring& table) const
{
    // The driver gives a count in a form of its own: it is read as text, as every value is.
    const Statement count(mHandles->connection, mHandles->timeLimit, FromTable(L"SELECT COUNT(*)", table));
    if (!count.Fetch())
        throw Error(L"The rows of " + table + L" cannot be counted.");
    return WholeNumber(count.Text(1, SQL_WVARCHAR));
}

std::int64_t Connection::ReadRows(const std::wstring& table, std::int64_t mostRows,
                                  const std::function<void(const std::vector<std::wstring>&)>& take) const
{
    const Statement statement(mHandles->connection, mHandles->timeLimit, FromTable(L"SELECT *", table));
    const auto columns = statement.Columns();
    std::vector<std::wstring> fields(columns.size());
    std::int64_t rows = 0;
    while (statement.Fetch()) {
        if (++rows > mostRows)
            throw Error(TooManyRows(table));
        for (std::size_t column = 0; column < columns.size(); ++column)
            fields[column] = statement.Text(static_cast<SQLUSMALLINT>(column + 1), columns[column].second);
        take(fields);
    }
    return rows;
}

std::wstring TooManyRows(const std::wstring& table)
{
    return L"The table " + table + L" gives more rows than it holds.";
}

namespace {

bool IsHighHalf(wchar_t c)
{
    return c >= 0xD800 && c <= 0xDBFF;
}

bool IsLowHalf(wchar_t c)
{
    return c >= 0xDC00 && c <= 0xDFFF;
}

void AppendEscaped(std::string& line, std::wstring_view text)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        switch (c) {
        case L'\\':
            line += "\\\\";
            continue;
        case L'\t':
            line += "\\t";
            continue;
        case L'\n':
            line += "\\n";
            continue;
        case L'\r':
            line += "\\r";
            continue;
        case L'\0':
            line += "\\0";
            continue;
        default:
            break;
        }
        if (IsHighHalf(text[i]) && i + 1 < text.size() && IsLowHalf(text[i + 1])) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (IsHighHalf(text[i]) || IsLowHalf(text[i])) {
            line += "\\u";
            for (int shift = 12; shift >= 0; shift -= 4)
                line += kDigits[(c >> shift) & 0xF];
            continue;
        }
        if (c < 0x80) {
            line += static_cast<char>(c);
        } else if (c < 0x800) {
            line += static_cast<char>(0xC0 | c >> 6);
            line += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            line += static_cast<char>(0xE0 | c >> 12);
            line += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            line += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            line += static_cast<char>(0xF0 | c >> 18);
            line += static_cast<char>(0x80 | (c >> 12 & 0x3F));
            line += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            line += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
}

[[noreturn]] void Garbled()
{
    throw Error(L"The reader of Jet files said something that it should not.");
}

/// One field, from its first character to the next tab or the end.
std::wstring Unescaped(std::string_view& rest)
{
    std::wstring text;
    while (!rest.empty() && rest[0] != '\t') {
        const auto byte = static_cast<unsigned char>(rest[0]);
        if (byte == '\\') {
            if (rest.size() < 2)
                Garbled();
            const char escaped = rest[1];
            rest.remove_prefix(2);
            if (escaped == '\\')
                text += L'\\';
            else if (escaped == 't')
                text += L'\t';
            else if (escaped == 'n')
                text += L'\n';
            else if (escaped == 'r')
                text += L'\r';
            else if (escaped == '0')
                text += L'\0';
            else if (escaped == 'u' && rest.size() >= 4 &&
                     std::all_of(rest.begin(), rest.begin() + 4, [](char c) { return std::isxdigit(c); })) {
                text += static_cast<wchar_t>(std::stoi(std::string(rest.substr(0, 4)), nullptr, 16));
                rest.remove_prefix(4);
            } else {
                Garbled();
            }
            continue;
        }
        const int length = byte < 0x80             ? 1
                           : (byte & 0xE0) == 0xC0 ? 2
                           : (byte & 0xF0) == 0xE0 ? 3
                           : (byte & 0xF8) == 0xF0 ? 4
                                                   : 0;
        if (length == 0 || rest.size() < static_cast<std::size_t>(length))
            Garbled();
        char32_t c = length == 1 ? byte : byte & (0x7F >> length);
        for (int i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(rest[i]);
            if ((next & 0xC0) != 0x80)
                Garbled();
            c = c << 6 | (next & 0x3F);
        }
        rest.remove_prefix(length);
        if (c >= 0x10000) {
            text += static_cast<wchar_t>(0xD800 + ((c - 0x10000) >> 10));
            text += static_cast<wchar_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            text += static_cast<wchar_t>(c);
        }
    }
    return text;
}

} // namespace

std::string Line(std::string_view tag, const std::vector<std::wstring>& fields)
{
    std::string line(tag);
    for (const std::wstring& field : fields) {
        line += '\t';
        AppendEscaped(line, field);
    }
    return line + '\n';
}

Message ReadLine(std::string_view line)
{
    Message message;
    const std::size_t tab = std::min(line.find('\t'), line.size());
    message.tag = std::string(line.substr(0, tab));
    line.remove_prefix(tab);
    while (!line.empty()) {
        line.remove_prefix(1);
        message.fields.push_back(Unescaped(line));
    }
    return message;
}

} // namespace duzo::jetodbc
