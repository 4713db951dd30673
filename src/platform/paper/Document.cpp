#include "platform/paper/Document.h"

#include "platform/paper/TableLayout.h"

#include <stdexcept>

namespace duzo {

namespace {

QSize SheetInTwips(QPageSize::PageSizeId paper, QPageLayout::Orientation orientation)
{
    const QSize upright = paper == QPageSize::Letter ? QSize(8.5_in, 11_in) : QSize(21.0_cm, 29.7_cm);
    return orientation == QPageLayout::Portrait ? upright : upright.transposed();
}

QSize NaturalSize(const QImage& image)
{
    const auto twips = [](int pixels, int dotsPerMetre) {
        return qRound(static_cast<double>(pixels) * 100.0_cm / dotsPerMetre);
    };
    return {twips(image.width(), image.dotsPerMeterX()), twips(image.height(), image.dotsPerMeterY())};
}

} // namespace

QSize FittedSize(const QImage& image, QSize room)
{
    const QSize size = NaturalSize(image);
    return size.boundedTo(room) == size ? size : size.scaled(room, Qt::KeepAspectRatio);
}

Document::Document(QPageSize::PageSizeId printerPaper, QPageLayout::Orientation orientation)
    : mPaper(printerPaper == QPageSize::Letter ? QPageSize::Letter : QPageSize::A4),
      mOrientation(orientation), mFlow(SheetInTwips(mPaper, orientation), QMargins() + kDefaultMargin)
{}

void Document::MoveTo(Twips position)
{
    const Twips from = Position();
    mFlow.MoveTo(position);
    if (Position() > from)
        mBlocks.emplace_back(block::Gap{Position() - from});
}

void Document::StartNewPage()
{
    mFlow.NewPage();
    mBlocks.emplace_back(block::PageBreak{});
}

void Document::AddParagraph(const QString& text)
{
    const Typeface typeface(mFont);
    for (const TextLine& line : typeface.Wrap(text, mFlow.Width())) {
        mFlow.MakeRoom(typeface.LineHeight());
        mFlow.PutText({mFlow.Left(), Position()}, line.text, typeface, Qt::black);
        mFlow.Advance(typeface.LineHeight());
    }
    mBlocks.emplace_back(block::Paragraph{text, mFont});
}

void Document::DrawRule()
{
    mFlow.PutRule(mFlow.Width(), mRuleStyle);
    mBlocks.emplace_back(block::Rule{mRuleStyle});
}

void Document::DrawPicture(const QImage& image, const QRect& box)
{
    if (image.isNull())
        return;
    mFlow.CurrentPage().pictures.push_back({QRect(box.topLeft(), FittedSize(image, box.size())), image});
}

void Document::AddRawRtf(const QByteArray& rtf)
{
    // As a paragraph of its own it would push the table down from where the preview has it.
    if (mOpenTable && !mOpenTable->rows.empty())
        LastRow().rawRtf += rtf;
    else
        mBlocks.emplace_back(block::RawRtf{rtf});
}

void Document::StartTable(std::vector<TableColumn> columns)
{
    if (mOpenTable)
        throw std::logic_error("A table was started inside another.");
    mOpenTable = Table();
    mOpenTable->columns = std::move(columns);
}

TableRow& Document::SetHeaderRow(const QStringList& cells)
{
    Table& table = OpenTable();
    return table.header.emplace(cells, table.columns);
}

TableRow& Document::AddRow(const QStringList& cells)
{
    Table& table = OpenTable();
    return table.rows.emplace_back(cells, table.columns);
}

TableRow& Document::LastRow()
{
    if (OpenTable().rows.empty())
        throw std::logic_error("The table has no row yet.");
    return OpenTable().rows.back();
}

void Document::EndTable()
{
    Table& table = OpenTable();
    table.font = mFont;
    table.border = mBorder;
    table.ruleStyle = mRuleStyle;
    table.FitWholeWords();
    LayOutTable(table, mFlow);
    mBlocks.emplace_back(std::move(table));
    mOpenTable.reset();
}

Table& Document::OpenTable()
{
    if (!mOpenTable)
        throw std::logic_error("No table has been started.");
    return *mOpenTable;
}

} // namespace duzo
