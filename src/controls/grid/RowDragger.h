#pragma once

#include <QObject>
#include <QPoint>

#include <functional>
#include <optional>

class QFrame;

namespace duzo::controls {

class TextGrid;

/// Follows a row that is dragged with the mouse, and shows where it would land.
class RowDragger : public QObject {
    Q_OBJECT

public:
    /// Rows 1 to `lastMovableRow()` can be dragged and dropped on. A drag starts once the pointer
    /// has gone `distance` twips.
    RowDragger(TextGrid& grid, int distance, std::function<int()> lastMovableRow);

signals:
    /// Row `from` is to go below row `to`, which is another place than its own.
    void Dropped(int from, int to);

private:
    void Pick(QPoint place);
    void Follow(QPoint place);
    void Drop();

    TextGrid& mGrid;
    int mDistance;
    std::function<int()> mLastMovableRow;
    QFrame* box; ///< the bar under the target row
    std::optional<int> mSourceRow;
    QPoint mDownAt;
    bool mUnderWay = false;
};

} // namespace duzo::controls
