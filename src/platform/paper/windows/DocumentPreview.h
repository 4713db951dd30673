#pragma once

#include "platform/paper/Document.h"

#include <QAbstractScrollArea>

#include <functional>

namespace duzo {

/// The sheets of a document, one below the other. Only those in sight are painted, so a long
/// document shows as quickly as a short one.
class DocumentPreview : public QAbstractScrollArea {
public:
    explicit DocumentPreview(QWidget* parent = nullptr);

    /// Shows a document from its first page.
    void SetDocument(Document document);
    const Document& Shown() const { return mDocument; }

    /// Counted from 0.
    int CurrentPage() const { return mCurrentPage; }
    void GoToPage(int page);

    /// 100 is the size of the paper.
    void SetZoom(int percent);

    /// Called when `CurrentPage` or the number of pages may have changed.
    std::function<void()> onMoved = [] {};

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    double PixelsPerTwip() const;
    QSize SheetSize() const;
    /// From the top of one sheet to the top of the next.
    int Pitch() const;
    QRect SheetArea(int page) const;
    void PaintSheet(QPainter& painter, int page) const;
    void FitScrollBars();

    Document mDocument;
    int mZoom = 100;
    int mCurrentPage = 0;
};

} // namespace duzo
