#pragma once

#include "platform/paper/Page.h"

#include <QMargins>

namespace duzo {

/// The pages of a document as they fill up, and the position reached on the last of them.
class PageFlow {
public:
    PageFlow(QSize sheet, QMargins margins);

    QSize Sheet() const { return mSheet; }
    QMargins Margins() const { return mMargins; }
    void SetMargins(QMargins margins);
    Twips Left() const { return mMargins.left(); }
    Twips Width() const { return mSheet.shrunkBy(mMargins).width(); }
    /// The height that an empty page offers.
    Twips Height() const { return mSheet.shrunkBy(mMargins).height(); }

    Twips Position() const { return mPosition; }
    /// A position above the top margin is the top margin.
    void MoveTo(Twips position);
    void Advance(Twips distance) { mPosition += distance; }
    /// The height left above the bottom margin.
    Twips Room() const;

    void NewPage();
    /// Starts a new page when `height` does not fit and would fit better there; says if it did.
    bool MakeRoom(Twips height);

    /// Puts one line of text on the current page; `corner` is its top left.
    void PutText(QPoint corner, const QString& text, const Typeface& typeface, const QColor& colour);
    /// Puts a line across the current page at the position, starting at the left margin.
    void PutRule(Twips width, RuleStyle style, QRgb colour = qRgb(0, 0, 0));

    Page& CurrentPage() { return mPages.back(); }
    const std::vector<Page>& Pages() const { return mPages; }

private:
    QSize mSheet;
    QMargins mMargins;
    Twips mPosition;
    std::vector<Page> mPages;
};

} // namespace duzo
