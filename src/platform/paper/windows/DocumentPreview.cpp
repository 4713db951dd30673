#include "platform/paper/windows/DocumentPreview.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace duzo {

namespace {

/// Pixels between two sheets, and round them all.
constexpr int kGap = 14;
constexpr int kScrollStep = 24;
constexpr QColor kDeskColour(0x8A, 0x91, 0x9B);

void FitScrollBar(QScrollBar& bar, int contents, int view)
{
    bar.setRange(0, std::max(0, contents - view));
    bar.setPageStep(view);
    bar.setSingleStep(kScrollStep);
}

} // namespace

DocumentPreview::DocumentPreview(QWidget* parent) : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

void DocumentPreview::SetDocument(Document document)
{
    mDocument = std::move(document);
    FitScrollBars();
    GoToPage(0);
}

void DocumentPreview::GoToPage(int page)
{
    page = std::clamp(page, 0, mDocument.PageCount() - 1);
    verticalScrollBar()->setValue(page * Pitch());
    // Small sheets share the view, so the scroll position alone cannot tell which one is meant.
    mCurrentPage = page;
    viewport()->update();
    onMoved();
}

void DocumentPreview::SetZoom(int percent)
{
    const int page = mCurrentPage;
    mZoom = percent;
    FitScrollBars();
    GoToPage(page);
}

void DocumentPreview::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), kDeskColour);
    const int top = verticalScrollBar()->value();
    const int last = std::min((top + viewport()->height()) / Pitch(), mDocument.PageCount() - 1);
    for (int page = top / Pitch(); page <= last; ++page)
        PaintSheet(painter, page);
}

void DocumentPreview::resizeEvent(QResizeEvent*)
{
    FitScrollBars();
}

void DocumentPreview::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Home)
        GoToPage(0);
    else if (event->key() == Qt::Key_End)
        GoToPage(mDocument.PageCount() - 1);
    else
        QAbstractScrollArea::keyPressEvent(event);
}

void DocumentPreview::scrollContentsBy(int, int dy)
{
    viewport()->update();
    if (dy == 0)
        return;
    const int eyeLevel = verticalScrollBar()->value() + std::min(viewport()->height(), Pitch()) / 2;
    mCurrentPage = std::min(eyeLevel / Pitch(), mDocument.PageCount() - 1);
    onMoved();
}

double DocumentPreview::PixelsPerTwip() const
{
    return logicalDpiY() * (mZoom / 100.0) / kTwipsPerInch;
}

QSize DocumentPreview::SheetSize() const
{
    return mDocument.SheetSize() * PixelsPerTwip();
}

int DocumentPreview::Pitch() const
{
    return SheetSize().height() + kGap;
}

QRect DocumentPreview::SheetArea(int page) const
{
    const int left = std::max(kGap, (viewport()->width() - SheetSize().width()) / 2);
    return {
        QPoint(left - horizontalScrollBar()->value(), kGap + page * Pitch() - verticalScrollBar()->value()),
        SheetSize()};
}

void DocumentPreview::PaintSheet(QPainter& painter, int page) const
{
    const QRect sheet = SheetArea(page);
    painter.fillRect(sheet.translated(2, 2), kDeskColour.darker(135));
    painter.fillRect(sheet, Qt::white);
    painter.save();
    painter.setClipRect(sheet);
    painter.translate(sheet.topLeft());
    painter.scale(PixelsPerTwip(), PixelsPerTwip());
    PaintPage(painter, mDocument.Pages()[static_cast<std::size_t>(page)]);
    painter.restore();
}

void DocumentPreview::FitScrollBars()
{
    FitScrollBar(*horizontalScrollBar(), SheetSize().width() + 2 * kGap, viewport()->width());
    FitScrollBar(*verticalScrollBar(), mDocument.PageCount() * Pitch() + kGap, viewport()->height());
}

} // namespace duzo
