#include "platform/paper/Typeface.h"

#include <QTextLayout>
#include <QtMath>

#include <algorithm>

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
