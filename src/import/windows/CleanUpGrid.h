#pragma once

#include "platform/widgets/Widgets.h"

namespace duzo::importing {

/// The frame of the two clean-up windows: a grid whose every accepted edit is saved at once, and Close.
class CleanUpGrid : public Form {
protected:
    CleanUpGrid(const QString& name, const QString& caption, const QString& hint,
                std::vector<GridColumn> columns);

    /// Writes the edited cell, and no other: the rest of the row may have changed in another window.
    virtual void SaveChanges(int row, int column) = 0;

    Grid* grdClients = new Grid(this, "grdClients");

private:
    bool FinishEditing();

    Button* cmdFinished = new Button(this, "cmdFinished", "Close");
};

} // namespace duzo::importing
