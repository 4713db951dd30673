#include "pdf/LineBreaking.h"

#include "pdf/Numbers.h"

#include <QList>

#include <algorithm>

namespace duzo::pdf {
namespace {

/// The position of the first character that takes the line beyond its room, or the length of the text.
qsizetype FirstOverflow(QByteArrayView text, double widest,
                        const std::function<double(QByteArrayView)>& widthOf)
{
    int width = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        width = RoundToWhole(width + widthOf(text.sliced(i, 1)));
        if (width > widest)
            return i;
    }
    return text.size();
}

void BreakParagraph(QByteArrayView rest, double widest, const std::function<double(QByteArrayView)>& widthOf,
                    std::vector<BrokenLine>& lines)
{
    for (qsizetype overflow; (overflow = FirstOverflow(rest, widest, widthOf)) < rest.size();) {
        const qsizetype blank = rest.lastIndexOf(' ', overflow);
        const bool atBlank = blank >= 0;
        const qsizetype length = atBlank ? blank : std::max<qsizetype>(overflow, 1);
        lines.push_back({rest.first(length).toByteArray(), !atBlank});
        rest = rest.sliced(atBlank ? length + 1 : length);
    }
    lines.push_back({rest.toByteArray()});
}

} // namespace

std::vector<BrokenLine> BreakIntoLines(QByteArray text, double widest,
                                       const std::function<double(QByteArrayView)>& widthOf)
{
    std::vector<BrokenLine> lines;
    text.replace("\r\n", "\n");
    if (text.endsWith('\n'))
        text.chop(1);
    for (const QByteArray& paragraph : text.split('\n'))
        BreakParagraph(paragraph, widest, widthOf, lines);
    return lines;
}

} // namespace duzo::pdf
