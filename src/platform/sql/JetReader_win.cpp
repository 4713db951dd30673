#include "platform/sql/JetReader.h"

#include "platform/sql/JetOdbc_win.h"
#include "platform/system/Folders.h"
#include "platform/system/Paths.h"
#include "platform/system/Programs.h"
#include "platform/values/Failure.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <windows.h>

namespace duzo {
namespace {

using namespace std::chrono_literals;

// Wine starts its 32-bit half on the first call for it, which on a busy machine takes a while.
constexpr auto kStartLimit = 60s;
constexpr auto kReaderProgram = "JetReader32.exe";

const QString kNoDriver =
    "No Access driver is installed on this computer, so the file cannot be read. "
    "Microsoft's free \"Access Database Engine\" provides one: install it, then try again.";

static_assert(static_cast<int>(JetReader::Kind::Currency) == static_cast<int>(jetodbc::Kind::Currency));

QString FromWide(const std::wstring& text)
{
    return QString::fromStdWString(text);
}

/// The path as the driver opens it. Under Wine, the driver is one of the host's, which knows no drives.
QString PathForDriver(const QString& path)
{
    const QString host = PathOnWineHost(path);
    if (!host.isEmpty())
        return host;
    const std::wstring full = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()).toStdWString();
    // The short name, where the volume keeps one, is plain letters.
    std::wstring shortName(MAX_PATH, L'\0');
    const DWORD length = GetShortPathNameW(full.c_str(), shortName.data(), MAX_PATH);
    return QString::fromStdWString(length > 0 && length < MAX_PATH ? shortName.substr(0, length) : full);
}

bool IsPlain(const QString& path)
{
    return std::ranges::all_of(path, [](QChar c) { return c.unicode() < 0x80; });
}

/// One of the ways to the file, with the tables it found there.
class Road {
public:
    virtual ~Road() = default;
    virtual const std::vector<jetodbc::Table>& Tables() const = 0;
    /// Gives each row's values; returns the number of rows that the table says it holds.
    virtual std::int64_t ReadRows(const std::wstring& table,
                                  const std::function<void(const std::vector<std::wstring>&)>& take) = 0;
};

/// A time limit for a driver, which counts whole seconds.
unsigned long Seconds(std::chrono::milliseconds limit)
{
    return static_cast<unsigned long>(
        std::max<std::int64_t>(1, std::chrono::ceil<std::chrono::seconds>(limit).count()));
}

/// A 64-bit driver, in this process.
class ThisProcess final : public Road {
public:
    ThisProcess(const std::wstring& path, std::chrono::milliseconds silence)
        : mConnection(path, Seconds(silence))
    {}

    const std::vector<jetodbc::Table>& Tables() const override { return mConnection.Tables(); }

    std::int64_t ReadRows(const std::wstring& table,
                          const std::function<void(const std::vector<std::wstring>&)>& take) override
    {
        const std::int64_t stored = mConnection.CountRows(table);
        mConnection.ReadRows(table, stored, take);
        return stored;
    }

private:
    jetodbc::Connection mConnection;
};

/// The 32-bit driver, through the reader program beside this one: it is started once for the file, and asked
/// for one table after another. A program that ends, says what it should not, or says nothing for as long as
/// `silence`, is a failure: it never stands for rows that are not there. The time in which rows wait for the
/// one who takes them is not silence, and each message starts the silence again.
class ReaderProgram final : public Road {
public:
    /// Throws NoDriver when the program finds no driver, or cannot run on this system.
    ReaderProgram(const QString& path, std::chrono::milliseconds silence)
        : mProgram(Program(), {QString::number(Seconds(silence)), path}), mSilence(silence)
    {
        // A Windows without its 32-bit half cannot start it; it has no 32-bit driver either.
        if (!mProgram.HasStarted())
            throw jetodbc::NoDriver();

        for (jetodbc::Message message = Next(silence + kStartLimit); message.tag != "R";
             message = Next(silence)) {
            if (message.tag == "N")
                throw jetodbc::NoDriver();
            if (message.tag == "F" && message.fields.size() == 1)
                throw Failure(FromWide(message.fields[0]));
            if (message.tag == "T" && message.fields.size() == 1)
                mTables.push_back({message.fields[0]});
            else if (message.tag == "C" && message.fields.size() == 2 && !mTables.empty())
                mTables.back().columns.push_back({message.fields[0], KindOf(message.fields[1])});
            else
                Garbled();
        }
    }

    const std::vector<jetodbc::Table>& Tables() const override { return mTables; }

    std::int64_t ReadRows(const std::wstring& table,
                          const std::function<void(const std::vector<std::wstring>&)>& take) override
    {
        const std::string asked = jetodbc::Line("rows", {table});
        mProgram.Write(QByteArray(asked.data(), static_cast<qsizetype>(asked.size())));
        // The count comes first, so that a reader that goes on giving rows is given up as soon as it gives
        // more.
        std::optional<std::int64_t> stored;
        std::int64_t rows = 0;
        for (;;) {
            const jetodbc::Message message = Next(mSilence);
            if (message.tag == "H" && message.fields.size() == 1 && !stored)
                stored = Number(message.fields[0]);
            else if (message.tag == "V" && stored && ++rows > *stored)
                throw Failure(FromWide(jetodbc::TooManyRows(table)));
            else if (message.tag == "V" && stored)
                take(message.fields);
            else if (message.tag == "E" && message.fields.empty() && stored)
                return *stored;
            else if (message.tag == "F" && message.fields.size() == 1)
                throw Failure(FromWide(message.fields[0]));
            else
                Garbled();
        }
    }

private:
    static QString Program()
    {
        const QString program = QDir(InstallFolder()).filePath(kReaderProgram);
        if (!QFileInfo(program).isFile())
            throw Failure(QString("The program %1 is missing. Installing Kestro's Duzo again brings it back.")
                              .arg(ShownPath(program)));
        return program;
    }

    [[noreturn]] static void Garbled()
    {
        throw Failure("The reader of Jet files said something unexpected.");
    }

    static std::int64_t Number(const std::wstring& text)
    {
        bool isNumber = false;
        const qint64 number = FromWide(text).toLongLong(&isNumber);
        if (!isNumber)
            Garbled();
        return number;
    }

    static jetodbc::Kind KindOf(const std::wstring& text)
    {
        const std::int64_t kind = Number(text);
        if (kind < 0 || kind > static_cast<int>(jetodbc::Kind::Currency))
            Garbled();
        return static_cast<jetodbc::Kind>(kind);
    }

    /// The next message, which must come within `silence`.
    jetodbc::Message Next(std::chrono::milliseconds silence)
    {
        const QByteArray line = mProgram.ReadLine(silence);
        try {
            return jetodbc::ReadLine(
                std::string_view(line.constData(), static_cast<std::size_t>(line.size())));
        } catch (const jetodbc::Error&) {
            Garbled();
        }
    }

    RunningProgram mProgram;
    std::chrono::milliseconds mSilence;
    std::vector<jetodbc::Table> mTables;
};

/// A 64-bit driver where one is installed, the Access Database Engine's first; else, or where it refuses to
/// open the file, the 32-bit one. The engine's versions from 2013 on refuse Jet 3's files, which the Jet
/// driver reads. What a driver finds wrong with a file that it has opened is not a refusal: the Jet driver
/// may not look as closely.
std::unique_ptr<Road> OpenRoad(const QString& path, std::chrono::milliseconds silence)
{
    QString refused;
    try {
        return std::make_unique<ThisProcess>(path.toStdWString(), silence);
    } catch (const jetodbc::NoDriver&) {
    } catch (const jetodbc::Refused& refusal) {
        refused = FromWide(refusal.Text());
    } catch (const jetodbc::Error& error) {
        throw Failure(FromWide(error.Text()));
    }
    try {
        return std::make_unique<ReaderProgram>(path, silence);
    } catch (const jetodbc::NoDriver&) {
        if (refused.isEmpty())
            throw NoJetReader(kNoDriver);
        throw Failure(refused);
    } catch (const Failure& failure) {
        if (refused.isEmpty())
            throw;
        throw Failure("Neither Access driver can read the file.\nThe 64-bit one says: " + refused +
                      "\nThe 32-bit one says: " + failure.Description());
    }
}

} // namespace

struct JetReader::Driver {
    QTemporaryDir copyFolder;
    std::unique_ptr<Road> road;
};

JetReader::JetReader(const QString& path, std::chrono::milliseconds silence)
    : mDriver(std::make_unique<Driver>())
{
    QString file = PathForDriver(path);
    // The Jet driver takes its path in the system's code page, and mdbtools' under Wine only the low byte of
    // each character: a file under a name beyond plain letters is read from a copy under a plain one.
    if (!IsPlain(file)) {
        const QString copy = mDriver->copyFolder.filePath("old.mdb");
        if (!mDriver->copyFolder.isValid() || !QFile::copy(path, copy))
            throw Failure("The Jet file could not be copied to be read: " + ShownPath(path));
        file = PathForDriver(copy);
        if (!IsPlain(file))
            throw Failure("The Jet file cannot be read under a name with letters beyond A to Z: " +
                          ShownPath(path) + ". Please copy it to a folder such as C:\\KestrosFSE first.");
    }
    // The driver's parameters are separated by semicolons, which no braces keep out of a path for every
    // driver.
    if (file.contains(u';'))
        throw Failure("The Jet file cannot be read under a name with a semicolon: " + ShownPath(path));
    mDriver->road = OpenRoad(file, silence);
    for (const jetodbc::Table& table : mDriver->road->Tables()) {
        Table& described = mTables.emplace_back(Table{FromWide(table.name)});
        for (const jetodbc::Column& column : table.columns)
            described.columns.push_back({FromWide(column.name), static_cast<Kind>(column.kind)});
    }
}

JetReader::~JetReader() = default;

void JetReader::ReadRows(const QString& table, const std::function<void(const QStringList&)>& take) const
{
    std::int64_t rows = 0;
    QStringList fields;
    std::int64_t stored = 0;
    try {
        stored = mDriver->road->ReadRows(table.toStdWString(), [&](const std::vector<std::wstring>& values) {
            fields.clear();
            for (const std::wstring& value : values)
                fields.append(FromWide(value));
            take(fields);
            ++rows;
        });
    } catch (const jetodbc::Error& error) {
        throw Failure(FromWide(error.Text()));
    }
    if (stored != rows)
        throw Failure("Not all rows of " + table + " are there.");
}

void JetReader::CheckRows(const QString& table, const std::function<void()>& keepAlive) const
{
    ReadRows(table, [&](const QStringList&) { keepAlive(); });
}

} // namespace duzo
