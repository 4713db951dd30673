#pragma once

#include "platform/widgets/GridData.h"

#include <QObject>
#include <QPointer>

class QKeyEvent;
class QLineEdit;
class QMenu;

namespace duzo {

class Grid;

/// Carries one edit of a Grid's cell from BeforeEdit to AfterEdit. A text is typed into a box laid
/// over the cell; a choice, or a row button reached by keyboard, is picked from a menu under it.
class GridEditor : public QObject {
public:
    explicit GridEditor(Grid& grid);

    /// Toggles the cell's tick, drops its list down or opens the box, if the cell may be edited.
    void Begin(int row, int column);
    /// A whole edit in one step. False when it is refused.
    bool Enter(int row, int column, const QString& text);
    void OfferButtons(int row, int column);

    bool IsOpen() const { return mOpen.has_value(); }
    /// Passes a key on to the open box.
    void Type(QKeyEvent& key);
    bool Commit();
    void Cancel();
    /// Keeps the box over its cell.
    void Place();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Position {
        int row;
        int column;
    };

    bool MayEdit(int row, int column);
    std::optional<GridCell> Validated(Position cell, const QString& text);
    bool Store(Position cell, GridCell value);
    void OpenBox(Position cell);
    void OfferChoices(Position cell);
    QMenu& NewMenu();
    void DropDown(Position cell);
    bool HandleKey(QKeyEvent& key);
    void HandleFocusLoss(Qt::FocusReason reason);

    Grid& mGrid;
    QLineEdit* mBox = nullptr;
    QPointer<QMenu> mMenu;
    std::optional<Position> mOpen;
    bool mValidating = false;
};

} // namespace duzo
