#include "platform/paper/Rtf.h"

#include "platform/paper/Document.h"

#include <QBuffer>

#include <utility>

namespace duzo {

namespace {

/// The height of a paragraph that only carries a rule or a page break, or closes the file.
constexpr Twips kSliver = 20;

QByteArray Word(const char* name, qsizetype value)
{
    return '\\' + QByteArray(name) + QByteArray::number(value);
}

/// The place of a value in the table of fonts or colours, to which it is added when new.
template <class Value>
qsizetype Enter(QList<Value>& table, const Value& value)
{
    if (!table.contains(value))
        table.append(value);
    return table.indexOf(value);
}

const char* AlignWord(CellAlign align)
{
    switch (align) {
    case CellAlign::Centre:
        return "\\qc";
    case CellAlign::Right:
        return "\\qr";
    case CellAlign::Left:
        break;
    }
    return "\\ql";
}

/// Whether a row has the table's upper or lower edge.
struct Edges {
    bool top = false;
    bool bottom = false;
};

class RtfWriter {
public:
    QByteArray Write(const Document& document)
    {
        for (bool afterTable = false; const block::Any& any : document.Blocks()) {
            // A word processor makes one table, of one width, of two that touch.
            const bool isTable = std::holds_alternative<Table>(any);
            if (std::exchange(afterTable, isTable) && isTable)
                PutEmptyParagraph(kSliver);
            std::visit([this](const auto& part) { Put(part); }, any);
        }
        // A file cannot end in a table.
        PutEmptyParagraph(kSliver);
        // Without a default East Asian font (stshfdbch), a word processor widens every run of blanks.
        return "{\\rtf1\\ansi\\ansicpg1252\\deff0\\stshfdbch0\\uc1\r\n" + FontTable() + ColourTable() +
               PageSetup(document) + mBody + "}\r\n";
    }

private:
    void Put(const block::Paragraph& paragraph)
    {
        mBody += "\\pard\\plain" + FontWords(paragraph.font) + ' ' + EscapeRtf(paragraph.text) + "\\par\r\n";
    }

    void Put(const block::Rule& rule)
    {
        PutEmptyParagraph(kSliver, "\\brdrb" + LineWords(rule.style, Qt::black));
    }

    void Put(const block::Gap& gap) { PutEmptyParagraph(gap.height); }

    void Put(const block::PageBreak&) { PutEmptyParagraph(kSliver, "\\pagebb"); }

    void Put(const block::RawRtf& raw) { mBody += "\\pard\\plain " + raw.rtf + "\\par\r\n"; }

    void Put(const Table& table)
    {
        if (table.header)
            PutRow(table, *table.header, {.top = true});
        for (const TableRow& row : table.rows) {
            const bool last = &row == &table.rows.back();
            PutRow(table, row, {!table.header && &row == &table.rows.front(), last});
            if (!row.pageBreakAfter)
                continue;
            // The break ends the table for a word processor, so what follows needs a header too.
            Put(block::PageBreak{});
            if (table.header && !last)
                PutRow(table, *table.header, {});
        }
    }

    void PutRow(const Table& table, const TableRow& row, Edges edges)
    {
        const std::vector<VisibleCell> cells = table.VisibleCells(row);
        const QByteArray borders = CellBorders(table, edges);
        mBody += "\\trowd\\trleft0\\trkeep" + Word("trgaph", Table::kSidePadding);
        if (table.header && &row == &*table.header)
            mBody += "\\trhdr";
        for (const VisibleCell& visible : cells) {
            mBody += borders;
            if (visible.cell->shading.isValid())
                mBody += Word("clcbpat", ColourNumber(visible.cell->shading));
            mBody += Word("cellx", visible.right);
        }
        mBody += "\r\n";

        const QByteArray paragraph = ParagraphWords(table, row, edges);
        for (const VisibleCell& visible : cells) {
            const TableCell& cell = *visible.cell;
            mBody += paragraph + AlignWord(cell.align) + FontWords(table.FontOf(cell));
            // Left to themselves, word processors make blank lines higher. A picture needs its own height.
            const bool holdsMarkup = &visible == &cells.front() && !row.rawRtf.isEmpty();
            if (!holdsMarkup && cell.text.contains(u'\n'))
                mBody += Word("sl", -LineHeight(table.FontOf(cell))) + "\\slmult0";
            if (cell.colour != Qt::black)
                mBody += Word("cf", ColourNumber(cell.colour));
            mBody += ' ';
            if (holdsMarkup)
                mBody += row.rawRtf;
            mBody += EscapeRtf(cell.text) + "\\cell\r\n";
        }
        mBody += "\\row\r\n";
    }

    static QByteArray ParagraphWords(const Table& table, const TableRow& row, Edges edges)
    {
        // A word processor adds the thickness of a line to the height of the row.
        const Twips line = table.border == TableBorder::EveryCell ? kRuleWidth : 0;
        const Twips above = table.border == TableBorder::RuleAbove && edges.top ? Table::kRuleGap : 0;
        const Twips below = table.border == TableBorder::RuleBelow && edges.bottom ? Table::kRuleGap : 0;
        return "\\pard\\plain\\intbl" + Word("sb", table.VerticalPadding() - line + above) +
               Word("sa", table.VerticalPadding() + below) + (row.keepWithNext ? "\\keepn" : "");
    }

    QByteArray CellBorders(const Table& table, Edges edges)
    {
        if (table.border == TableBorder::EveryCell) {
            const QByteArray line = LineWords(table.ruleStyle, QColor(Table::kGridColour));
            return "\\clbrdrt" + line + "\\clbrdrl" + line + "\\clbrdrb" + line + "\\clbrdrr" + line;
        }
        if (table.border == TableBorder::RuleAbove && edges.top)
            return "\\clbrdrt" + LineWords(table.ruleStyle, Qt::black);
        if (table.border == TableBorder::RuleBelow && edges.bottom)
            return "\\clbrdrb" + LineWords(table.ruleStyle, Qt::black);
        return {};
    }

    void PutEmptyParagraph(Twips height, const QByteArray& words = {})
    {
        mBody += "\\pard\\plain\\fs2" + Word("sl", -height) + "\\slmult0" + words + "\\par\r\n";
    }

    QByteArray LineWords(RuleStyle style, const QColor& colour)
    {
        return (style == RuleStyle::Dashed ? "\\brdrdash" : "\\brdrs") + Word("brdrw", kRuleWidth) +
               Word("brdrcf", ColourNumber(colour));
    }

    QByteArray FontWords(const DocumentFont& font)
    {
        return Word("f", Enter(mFontNames, font.name)) + Word("fs", qRound(font.points * 2)) +
               (font.bold ? "\\b" : "") + (font.italic ? "\\i" : "");
    }

    Twips LineHeight(const DocumentFont& font)
    {
        const qsizetype index = Enter(mMeasuredFonts, font);
        if (index == mLineHeights.size())
            mLineHeights << Typeface(font).LineHeight();
        return mLineHeights[index];
    }

    /// Colour 0 is the word processor's automatic one.
    qsizetype ColourNumber(const QColor& colour) { return Enter(mColours, colour.rgb()) + 1; }

    QByteArray FontTable() const
    {
        QByteArray table = "{\\fonttbl";
        for (qsizetype number = 0; number < mFontNames.size(); ++number)
            table += '{' + Word("f", number) + "\\fnil " + EscapeRtf(mFontNames[number]) + ";}";
        return table + "}\r\n";
    }

    QByteArray ColourTable() const
    {
        QByteArray table = "{\\colortbl;";
        for (const QRgb colour : mColours)
            table +=
                Word("red", qRed(colour)) + Word("green", qGreen(colour)) + Word("blue", qBlue(colour)) + ';';
        return table + "}\r\n";
    }

    static QByteArray PageSetup(const Document& document)
    {
        const QSize sheet = document.SheetSize();
        const QMargins margins = document.Margins();
        return Word("paperw", sheet.width()) + Word("paperh", sheet.height()) +
               Word("margl", margins.left()) + Word("margr", margins.right()) + Word("margt", margins.top()) +
               Word("margb", margins.bottom()) +
               (document.Orientation() == QPageLayout::Landscape ? "\\landscape" : "") + "\r\n";
    }

    QByteArray mBody;
    QStringList mFontNames{DocumentFont().name};
    QList<QRgb> mColours;
    QList<DocumentFont> mMeasuredFonts;
    QList<Twips> mLineHeights; ///< of those fonts
};

void AppendEscaped(QByteArray& rtf, char16_t unit)
{
    if (unit > u'~') {
        // A signed 16-bit number, and a question mark for readers without Unicode.
        rtf += Word("u", static_cast<qint16>(unit)) + "\\'3f";
        return;
    }
    if (unit == u'\\' || unit == u'{' || unit == u'}')
        rtf += '\\';
    rtf += static_cast<char>(unit);
}

} // namespace

QByteArray ToRtf(const Document& document)
{
    return RtfWriter().Write(document);
}

QByteArray RtfPicture(const QImage& image, QSize size)
{
    constexpr Twips kTwipsPerPixel = 6; // 240 to the inch
    constexpr int kQuality = 90;
    const QSize pixels = (size / kTwipsPerPixel).boundedTo(image.size()).expandedTo({1, 1});
    QBuffer jpeg;
    image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).save(&jpeg, "JPEG", kQuality);
    return "{\\pict\\jpegblip" + Word("picw", pixels.width()) + Word("pich", pixels.height()) +
           Word("picwgoal", size.width()) + Word("pichgoal", size.height()) + ' ' + jpeg.data().toHex() + '}';
}

QByteArray EscapeRtf(const QString& text)
{
    QByteArray rtf;
    rtf.reserve(text.size());
    const char* lineBreak = "";
    for (const QString& line : PrintableLines(text)) {
        rtf += std::exchange(lineBreak, "\\line ");
        for (const QChar character : line)
            AppendEscaped(rtf, character.unicode());
    }
    return rtf;
}

} // namespace duzo
