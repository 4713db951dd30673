#pragma once

#include "platform/paper/Twips.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QStringList>

#include <vector>

namespace duzo {

struct DocumentFont {
    QString name = QStringLiteral("Arial");
    double points = 8;
    bool bold = false;
    bool italic = false;

    bool operator==(const DocumentFont&) const = default;
};

struct TextLine {
    QString text;
    Twips width = 0;
};

/// The lines of a text, blank ones included. Any form of line break ends a line; tabs and other
/// control characters become blanks.
QStringList PrintableLines(const QString& text);

/// The largest size, up to the font's own, at which no word of the text is wider than `width`: the font's
/// own when it fits, else a whole number of half points, as word processors keep it, and at least one point.
double PointsToFit(const DocumentFont& font, const QString& text, Twips width);

/// A font at the one resolution that pages are laid out in, a pixel to the twip, so that lines
/// break in the same places on every screen and printer.
class Typeface {
public:
    explicit Typeface(const DocumentFont& font);

    const QFont& Font() const { return mFont; }
    Twips LineHeight() const { return mLineHeight; }
    /// From the top of a line to its baseline.
    Twips Ascent() const { return mAscent; }

    /// The width of a text that holds no line break.
    Twips Width(const QString& line) const;
    /// Breaks a text between words, and inside a word that is too long. Gives at least one line.
    std::vector<TextLine> Wrap(const QString& text, Twips width) const;

private:
    void BreakLine(const QString& line, Twips width, std::vector<TextLine>& lines) const;

    QFont mFont;
    QFontMetricsF mMetrics;
    Twips mLineHeight;
    Twips mAscent;
    /// Measuring is most of a layout's time, and dates, names and amounts repeat down a column.
    mutable QHash<QString, Twips> mKnownWidths;
};

} // namespace duzo
