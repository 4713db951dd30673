#pragma once

#include "platform/paper/Blocks.h"
#include "platform/paper/PageFlow.h"

#include <QPageLayout>

namespace duzo {

/// Pages that are built from the top down, to be previewed, printed and exported alike.
///
///     document.StartTable({LeftColumn(3_in), RightColumn(1.25_in)});
///     document.AddRow({"Service", "Price"}).Bold();
///     document.AddRow({service, price});
///     document.EndTable();
///
/// A new document has one empty page, margins of `kDefaultMargin`, 8-point Arial and solid lines
/// round every cell. Font, border and rule style stay as set until they are set again.
class Document {
public:
    static constexpr Twips kDefaultMargin = 725;

    Document() : Document(QPageSize::A4) {}
    /// The sheet is Letter for a printer that holds Letter, and A4 for any other.
    explicit Document(QPageSize::PageSizeId printerPaper,
                      QPageLayout::Orientation orientation = QPageLayout::Portrait);

    QPageSize::PageSizeId Paper() const { return mPaper; }
    QPageLayout::Orientation Orientation() const { return mOrientation; }
    /// In twips, as are the margins.
    QSize SheetSize() const { return mFlow.Sheet(); }
    QMargins Margins() const { return mFlow.Margins(); }
    /// To be set before anything is drawn: an exported file has one set of margins.
    void SetMargins(QMargins margins) { mFlow.SetMargins(margins); }
    Twips PrintableWidth() const { return mFlow.Width(); }

    const DocumentFont& Font() const { return mFont; }
    void SetFont(const DocumentFont& font) { mFont = font; }
    void SetBorder(TableBorder border) { mBorder = border; }
    void SetRuleStyle(RuleStyle style) { mRuleStyle = style; }

    /// Where the next thing goes, measured from the top of the current sheet.
    Twips Position() const { return mFlow.Position(); }
    /// A position above the top margin is the top margin.
    void MoveTo(Twips position);
    void MoveDown(Twips distance) { MoveTo(Position() + distance); }
    void StartNewPage();

    /// Writes a text between the margins and moves below it.
    void AddParagraph(const QString& text);
    /// Draws a line from margin to margin. The position stays.
    void DrawRule();
    /// Draws a picture from the top left of `box` at its natural size, or smaller to fit. The
    /// position stays, and the export leaves the picture out.
    void DrawPicture(const QImage& image, const QRect& box);
    /// Markup for the export alone. In an open table it opens the first cell of the last row.
    void AddRawRtf(const QByteArray& rtf);

    /// Opens a table. It is laid out when it ends, with the font, border and rule style then in
    /// force, so whatever is drawn in between comes before it.
    void StartTable(std::vector<TableColumn> columns);
    /// Gives the open table a row that heads it on every page.
    TableRow& SetHeaderRow(const QStringList& cells);
    /// A cell may hold line breaks; a short row is padded. The row can be styled until the table ends.
    TableRow& AddRow(const QStringList& cells = {});
    TableRow& LastRow();
    void EndTable();

    const std::vector<Page>& Pages() const { return mFlow.Pages(); }
    int PageCount() const { return static_cast<int>(Pages().size()); }
    const std::vector<block::Any>& Blocks() const { return mBlocks; }

private:
    Table& OpenTable();

    QPageSize::PageSizeId mPaper;
    QPageLayout::Orientation mOrientation;
    PageFlow mFlow;
    std::vector<block::Any> mBlocks;
    std::optional<Table> mOpenTable;
    DocumentFont mFont;
    TableBorder mBorder = TableBorder::EveryCell;
    RuleStyle mRuleStyle = RuleStyle::Solid;
};

/// A picture's natural size in twips, or a smaller one to fit the room.
QSize FittedSize(const QImage& image, QSize room);

} // namespace duzo
