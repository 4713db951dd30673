#include "TinyJetFile.h"

#include "platform/system/Files.h"

#include <QDateTime>
#include <QtEndian>

#include <array>
#include <numeric>
#include <variant>

namespace duzo::importing {
namespace {

constexpr int kPageSize = 4096;

enum ColumnType : char { kInteger = 3, kLongInteger = 4, kMoment = 8, kText = 10 };

struct Column {
    QString name;
    ColumnType type;
};

/// A value of a row: a whole number, a moment in days since the end of 1899, a text, or Null.
using Cell = std::variant<std::monostate, qint64, double, QString>;

std::size_t FixedSize(ColumnType type)
{
    return type == kText ? 510 : type == kMoment ? 8 : type == kLongInteger ? 4 : 2;
}

Cell Moment(const QString& text)
{
    if (text.isEmpty())
        return {};
    const QDateTime moment =
        QDateTime::fromString(text, text.contains(u'.') ? "yyyy-MM-dd HH:mm:ss.zzz" : "yyyy-MM-dd HH:mm:ss");
    // Before the end of 1899 the days count back, and the time of day still forward: 1899-12-29 06:00 is
    // -1.25.
    const auto days = double(QDate(1899, 12, 30).daysTo(moment.date()));
    const double time = moment.time().msecsSinceStartOfDay() / 86'400'000.0;
    return days < 0 ? days - time : days + time;
}

template <class Number>
void Put(QByteArray& bytes, qsizetype at, Number value)
{
    qToLittleEndian(value, bytes.data() + at);
}

template <class Number>
void Append(QByteArray& bytes, Number value)
{
    bytes.resize(bytes.size() + sizeof(Number));
    Put(bytes, bytes.size() - qsizetype{sizeof(Number)}, value);
}

QByteArray Ucs2(const QString& text)
{
    QByteArray bytes;
    for (const QChar c : text)
        Append<quint16>(bytes, c.unicode());
    return bytes;
}

QByteArray Rc4(QByteArrayView key, QByteArray data)
{
    std::array<quint8, 256> state{};
    std::iota(state.begin(), state.end(), 0);
    for (int i = 0, j = 0; i < 256; ++i) {
        j = (j + state[i] + quint8(key[i % key.size()])) % 256;
        std::swap(state[i], state[j]);
    }
    for (int n = 0, i = 0, j = 0; n < data.size(); ++n) {
        i = (i + 1) % 256;
        j = (j + state[i]) % 256;
        std::swap(state[i], state[j]);
        data[n] = char(data[n] ^ state[(state[i] + state[j]) % 256]);
    }
    return data;
}

QByteArray HeaderPage()
{
    QByteArray page(kPageSize, 0);
    page.replace(0, 20, QByteArray("\0\1\0\0Standard Jet DB\0", 20));
    page[0x14] = 1; // Jet 4
    // The rest of the header is hidden under a fixed key: code page 1252, and no key for the pages.
    constexpr qsizetype kHidden = 0x18;
    QByteArray header(128, 0);
    Put<quint16>(header, 0x3c - kHidden, 1252);
    page.replace(kHidden, header.size(), Rc4(QByteArray("\xc7\xda\x39\x6b", 4), header));
    return page;
}

/// A pointer to a row: its number in the low byte, its page above.
quint32 RowPointer(int page, int row)
{
    return quint32(page) << 8 | quint32(row);
}

QByteArray DescriptionPage(const std::vector<Column>& columns, int rows, quint32 usedPages, quint32 freePages,
                           bool isSystem)
{
    QByteArray page(kPageSize, 0);
    page[0] = 2;
    page[1] = 1;
    Put<quint32>(page, 0x10, rows);
    page[0x28] = isSystem ? 'S' : 'N';
    const auto texts = std::ranges::count(columns, kText, &Column::type);
    Put<quint16>(page, 0x29, columns.size());
    Put<quint16>(page, 0x2b, texts);
    Put<quint16>(page, 0x2d, columns.size());
    Put<quint32>(page, 0x37, usedPages);
    Put<quint32>(page, 0x3b, freePages);

    constexpr qsizetype kColumnSize = 25;
    qsizetype at = 0x3f;
    quint16 fixedAt = 0;
    quint16 textNumber = 0;
    for (quint16 number = 0; number < columns.size(); ++number, at += kColumnSize) {
        const ColumnType type = columns[number].type;
        const auto size = quint16(FixedSize(type));
        page[at] = type;
        Put<quint16>(page, at + 5, number);
        Put<quint16>(page, at + 11, 0x409); // the general sort order
        Put<quint16>(page, at + 23, size);
        if (type == kText) {
            Put<quint16>(page, at + 7, textNumber++);
            page[at + 15] = 0x02; // may be Null
        } else {
            Put<quint16>(page, at + 21, fixedAt);
            fixedAt += size;
            page[at + 15] = 0x03; // of a fixed length, may be Null
        }
    }
    for (const Column& column : columns) {
        const QByteArray name = Ucs2(column.name);
        Put<quint16>(page, at, name.size());
        page.replace(at + 2, name.size(), name);
        at += 2 + name.size();
    }
    Put<quint16>(page, 2, kPageSize - at);
    Put<quint32>(page, 8, at - 8);
    return page;
}

/// The number of columns, the fixed values, the texts, where each text starts, and a mask of what is not
/// Null.
QByteArray Row(const std::vector<Column>& columns, const std::vector<Cell>& cells)
{
    QByteArray row;
    Append<quint16>(row, columns.size());
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const qint64 number = std::holds_alternative<qint64>(cells[i]) ? std::get<qint64>(cells[i]) : 0;
        if (columns[i].type == kMoment)
            Append<double>(row, std::holds_alternative<double>(cells[i]) ? std::get<double>(cells[i]) : 0);
        else if (columns[i].type == kLongInteger)
            Append<qint32>(row, qint32(number));
        else if (columns[i].type == kInteger)
            Append<qint16>(row, qint16(number));
    }
    std::vector<quint16> starts;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (columns[i].type != kText)
            continue;
        starts.push_back(row.size());
        if (const auto* text = std::get_if<QString>(&cells[i]))
            row += Ucs2(*text);
    }
    starts.push_back(row.size());
    for (auto start = starts.rbegin(); start != starts.rend(); ++start)
        Append<quint16>(row, *start);
    Append<quint16>(row, starts.size() - 1);
    QByteArray present((columns.size() + 7) / 8, 0);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (!std::holds_alternative<std::monostate>(cells[i]))
            present[i / 8] = char(present[i / 8] | 1 << i % 8);
    }
    return row + present;
}

/// Rows from the end of the page down, and a list of where each starts after the header.
QByteArray DataPage(int owner, const std::vector<QByteArray>& rows)
{
    QByteArray page(kPageSize, 0);
    page[0] = 1;
    page[1] = 1;
    Put<quint32>(page, 4, owner);
    Put<quint16>(page, 0x0c, rows.size());
    qsizetype end = kPageSize;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        end -= rows[i].size();
        page.replace(end, rows[i].size(), rows[i]);
        Put<quint16>(page, 0x0e + 2 * qsizetype(i), end);
    }
    Put<quint16>(page, 2, end - 0x0e - 2 * qsizetype(rows.size()));
    return page;
}

/// The rows in as many pages as they need, one at least.
std::vector<std::vector<QByteArray>> InPages(const std::vector<QByteArray>& rows)
{
    std::vector<std::vector<QByteArray>> pages(1);
    qsizetype used = 0x0e;
    for (const QByteArray& row : rows) {
        const qsizetype size = 2 + row.size(); // with where it starts
        if (used + size > kPageSize) {
            pages.emplace_back();
            used = 0x0e;
        }
        pages.back().push_back(row);
        used += size;
    }
    return pages;
}

/// A map of the pages that hold a table's rows: its first page and a bit for each from there.
QByteArray PageMap(int first = 0, int count = 0)
{
    QByteArray map(5 + std::max(1, (count + 7) / 8), 0);
    Put<quint32>(map, 1, first);
    for (int page = 0; page < count; ++page)
        map[5 + page / 8] = char(map[5 + page / 8] | 1 << page % 8);
    return map;
}

} // namespace

void WriteTinyJetFile(const QString& path, const std::vector<TinyTable>& tables)
{
    const std::vector<Column> catalogue{{"Id", kLongInteger}, {"ParentId", kLongInteger}, {"Name", kText},
                                        {"Type", kInteger},   {"Flags", kLongInteger},    {"LvProp", kText}};
    constexpr int kMapsPage = 1;
    constexpr int kCataloguePage = 2; // where mdbtools looks for it
    constexpr qint64 kTable = 1;
    constexpr qint64 kSystem = qint32(0x80000002);

    std::vector<QByteArray> maps{PageMap(kCataloguePage + 1, 1), PageMap()};
    std::vector<QByteArray> entries{
        Row(catalogue, {qint64{kCataloguePage}, qint64{0}, QString("MSysObjects"), kTable, kSystem, {}})};
    QByteArray pages;
    for (const TinyTable& table : tables) {
        const int description = kCataloguePage + 2 + int(pages.size() / kPageSize);
        std::vector<Column> columns{{"ID", kLongInteger}, {"Word", kText}};
        const bool hasMoments =
            std::ranges::any_of(table.rows, [](const TinyRow& row) { return !row.moment.isEmpty(); });
        if (hasMoments)
            columns.push_back({"When", kMoment});
        std::vector<QByteArray> rows;
        for (const TinyRow& row : table.rows) {
            std::vector<Cell> cells{qint64{row.id}, row.word};
            if (hasMoments)
                cells.push_back(Moment(row.moment));
            rows.push_back(Row(columns, cells));
        }
        const auto rowPages = InPages(rows);
        const int mapRow = int(maps.size());
        maps.push_back(PageMap(description + 1, int(rowPages.size())));
        maps.push_back(PageMap());
        pages += DescriptionPage(columns, table.statedRows.value_or(int(rows.size())),
                                 RowPointer(kMapsPage, mapRow), RowPointer(kMapsPage, mapRow + 1), false);
        for (const std::vector<QByteArray>& page : rowPages)
            pages += DataPage(description, page);
        entries.push_back(
            Row(catalogue, {qint64{description}, qint64{0}, table.name, kTable, qint64{0}, {}}));
    }
    WriteFileSafely(path, HeaderPage() + DataPage(0, maps) +
                              DescriptionPage(catalogue, int(entries.size()), RowPointer(kMapsPage, 0),
                                              RowPointer(kMapsPage, 1), true) +
                              DataPage(kCataloguePage, entries) + pages);
}

} // namespace duzo::importing
