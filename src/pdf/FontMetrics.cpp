#include "pdf/FontMetrics.h"

#include "pdf/Numbers.h"
#include "platform/values/Failure.h"

#include <QList>

#include <cmath>
#include <vector>

namespace duzo::pdf {
namespace {

constexpr int kUnencoded = -1;

struct CharacterMetric {
    int code;
    int width;
};

Failure Unreadable(const QByteArray& line)
{
    return Failure("Cannot read the metric line: " + QString::fromLatin1(line.left(80)));
}

/// The number in a field of a line such as "C 32 ; WX 278 ;", less its fraction.
int NumberInField(const QByteArray& line, int field)
{
    bool isNumber = false;
    const double number = line.split(';').value(field).trimmed().split(' ').value(1).toDouble(&isNumber);
    if (!isNumber)
        throw Unreadable(line);
    return RoundToWhole(std::trunc(number));
}

std::vector<CharacterMetric> EncodedCharacters(const QList<QByteArray>& lines)
{
    std::vector<CharacterMetric> characters;
    bool inTable = false;
    for (const QByteArray& line : lines) {
        if (line.contains("StartCharMetrics")) {
            inTable = true;
        } else if (inTable && !line.trimmed().isEmpty()) {
            const int code = line.contains("EndCharMetrics") ? kUnencoded : NumberInField(line, 0);
            if (code == kUnencoded && !characters.empty())
                break;
            if (code < 1 || code > 255)
                throw Unreadable(line);
            characters.push_back({code, NumberInField(line, 1)});
        }
    }
    return characters;
}

} // namespace

FontMetrics::FontMetrics(QByteArray file)
{
    const auto characters = EncodedCharacters(file.replace('\r', '\n').split('\n'));
    for (const auto [code, width] : characters) {
        if (code >= characters.front().code && code <= characters.back().code)
            mWidths[std::size_t(code)] = std::int16_t(width);
    }
}

double FontMetrics::Width(QByteArrayView text, int fontSize) const
{
    std::int64_t thousandths = 0;
    for (const unsigned char code : text) {
        if (code == 0)
            throw Failure("A text for a PDF file cannot hold the character 0.");
        thousandths += mWidths[code];
    }
    return double(thousandths) * fontSize / 1000;
}

} // namespace duzo::pdf
