#pragma once

// A Jet file read through ODBC's Access drivers. Free of Qt, as the 32-bit reader program builds it too: the
// program reads through it in its own process where a 64-bit driver is there, and the reader program where
// only the 32-bit one is.

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace duzo::jetodbc {

/// The drivers that read Jet files, in the order in which they are tried: the Access Database Engine's, which
/// 64-bit Office brings, then the Jet driver that every Windows has for 32-bit programs.
inline const std::vector<std::wstring> kDriverNames{L"Microsoft Access Driver (*.mdb, *.accdb)",
                                                    L"Microsoft Access Driver (*.mdb)"};

/// What a column holds, as far as its values' texts are read differently.
enum class Kind { Text, WholeNumber, Single, Double, Currency };

struct Column {
    std::wstring name;
    Kind kind = Kind::Text;
};

struct Table {
    std::wstring name;
    std::vector<Column> columns;
};

/// Why a file cannot be read, in words for the user.
class Error : public std::runtime_error {
public:
    explicit Error(std::wstring text);
    const std::wstring& Text() const { return mText; }

private:
    std::wstring mText;
};

/// A driver that was loaded refused to open the file, as the Access Database Engine's versions from 2013 on
/// refuse Jet 3's files; another driver may read it.
class Refused : public Error {
public:
    using Error::Error;
};

/// None of the drivers is installed where this process can load it.
class NoDriver : public Error {
public:
    NoDriver();
};

/// The names of the drivers that the driver manager lists for this process.
std::vector<std::wstring> InstalledDrivers();

/// A Jet file, open read only through the first driver of kDriverNames that this process can load.
class Connection {
public:
    /// Throws NoDriver when no driver can be loaded, Refused when those that can be refuse to open the file,
    /// and Error when the file, once open, cannot be read.
    Connection(const std::wstring& path, unsigned long timeLimitSeconds);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    const std::vector<Table>& Tables() const { return mTables; }

    /// The number of rows that a table says it holds.
    std::int64_t CountRows(const std::wstring& table) const;

    /// Gives each row of a table as the texts of its values, in the order of its columns: an empty text for
    /// Null, a moment as "2004-03-05 15:07:00", bytes in hexadecimal and numbers as the driver writes them.
    /// Returns the number of rows given; throws, rather than go on, at a row beyond `mostRows`.
    std::int64_t ReadRows(const std::wstring& table, std::int64_t mostRows,
                          const std::function<void(const std::vector<std::wstring>&)>& take) const;

private:
    struct Handles;
    std::unique_ptr<Handles> mHandles;
    std::vector<Table> mTables;
};

/// Why the rows of a table are given up: more come than its count.
std::wstring TooManyRows(const std::wstring& table);

// What the reader program and the program that starts it say to each other: a message is one line of UTF-8,
// its fields each led by a tab. A field holds any text: a backslash, a tab, a line break and a NUL are
// escaped, and so is half of a pair of UTF-16 units that has lost the other half.

std::string Line(std::string_view tag, const std::vector<std::wstring>& fields);

struct Message {
    std::string tag;
    std::vector<std::wstring> fields;
};

/// A line without its line break. Throws Error when it is not one that Line() could have written.
Message ReadLine(std::string_view line);

} // namespace duzo::jetodbc
