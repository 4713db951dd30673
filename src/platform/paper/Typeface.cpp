#include "platform/paper/Typeface.h"

#include <QTextLayout>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace duzo {

namespace {

QFont FontInTwips(const DocumentFont& font)
{
    QFont result(font.name);
    result.setPixelSize(std::max(1, qRound(font.points * kTwipsPerPoint)));
    result.setBold(font.bold);
    result.setItalic(font.italic);
    // Widths must not depend on the device, and word processors do not kern the exported file.
    result.setHintingPreference(QFont::PreferNoHinting);
    result.setKerning(false);
    return result;
}

bool IsControl(QChar character)
{
    return character < u' ';
}

/// Words are what blanks and line breaks part.
Twips WidestWord(DocumentFont font, double points, const QString& text)
{
    font.points = points;
    const Typeface typeface(font);
    Twips widest = 0;
    for (const QString& line : PrintableLines(text))
        for (const QString& word : line.split(u' ', Qt::SkipEmptyParts))
            widest = std::max(widest, typeface.Width(word));
    return widest;
}

} // namespace

QStringList PrintableLines(const QString& text)
{
    if (std::ranges::none_of(text, IsControl))
        return {text};

    QString plain = text;
    plain.replace(u"\r\n"_qs, u"\n"_qs).replace(u'\r', u'\n').replace(u'\t', u"    "_qs);
    QStringList lines = plain.split(u'\n');
    for (QString& line : lines)
        std::replace_if(line.begin(), line.end(), IsControl, u' ');
    return lines;
}

double PointsToFit(const DocumentFont& font, const QString& text, Twips width)
{
    constexpr double kStep = 0.5;
    constexpr double kSmallest = 1;
    // An exported file rounds a size to half points, and the text must fit there too.
    const auto fits = [&](double points) {
        return WidestWord(font, std::max(points, std::round(points / kStep) * kStep), text) <= width;
    };
    if (fits(font.points))
        return font.points;

    // A text grows about in step with its size, which gives a guess to start from.
    const Twips widest = std::max(1, WidestWord(font, font.points, text));
    double points = std::max(kSmallest, std::floor(font.points * width / widest / kStep) * kStep);
    while (points > kSmallest && !fits(points))
        points -= kStep;
    while (points + kStep < font.points && fits(points + kStep))
        points += kStep;
    return points;
}

Typeface::Typeface(const DocumentFont& font)
    : mFont(FontInTwips(font)), mMetrics(mFont), mLineHeight(std::max(1, qRound(mMetrics.lineSpacing()))),
      mAscent(qRound(mMetrics.ascent() + mMetrics.leading()))
{}

Twips Typeface::Width(const QString& line) const
{
    auto known = mKnownWidths.constFind(line);
    if (known == mKnownWidths.cend())
        known = mKnownWidths.insert(line, qCeil(mMetrics.horizontalAdvance(line)));
    return *known;
}

std::vector<TextLine> Typeface::Wrap(const QString& text, Twips width) const
{
    std::vector<TextLine> lines;
    for (const QString& line : PrintableLines(text)) {
        // Measuring is much cheaper than breaking, and most lines fit.
        const Twips lineWidth = Width(line);
        if (lineWidth <= width || line.isEmpty())
            lines.push_back({line, lineWidth});
        else
            BreakLine(line, width, lines);
    }
    return lines;
}

void Typeface::BreakLine(const QString& line, Twips width, std::vector<TextLine>& lines) const
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QTextLayout layout(line, mFont);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    for (QTextLine piece = layout.createLine(); piece.isValid(); piece = layout.createLine()) {
        piece.setLineWidth(width);
        lines.push_back({line.mid(piece.textStart(), piece.textLength()), qCeil(piece.naturalTextWidth())});
    }
    layout.endLayout();
}

} // namespace duzo
