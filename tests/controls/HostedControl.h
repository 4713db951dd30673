#pragma once

#include "controls/component/Dispatch.h"
#include "controls/component/ProgIDs.h"
#include "platform/values/Failure.h"
#include "support/sandbox/Sandbox.h"

#include <QLineEdit>
#include <QTest>

namespace duzo::controls {

/// An active window with one control in it, 480 by 200 pixels, and a box to which the focus can leave.
class HostedControl : public SandboxTest {
protected:
    HostedControl();

    void Host(const char* progID);

    /// The events raised since the last call, as "RowMoved(2, 4)", but for the current cell's moves.
    QStringList TakeEvents();

    // Input enters through the window, so it reaches whatever a person's would.
    void Click(QWidget* widget, Qt::KeyboardModifiers held = {});
    void Type(const QString& text);
    void Press(Qt::Key key, Qt::KeyboardModifiers held = {});
    void Leave() { Click(&mElsewhere); }
    /// Opens a Droplist by its button and clicks a row of the list.
    void Pick(QWidget* droplist, int row);

    QWidget window;
    QWidget* control = nullptr;

private:
    QLineEdit mElsewhere{&window};
    QStringList mEvents;
};

/// The same for the two grids, with three columns of 100 pixels and rows of 21.
class HostedGrid : public HostedControl {
protected:
    void HostGrid(const char* progID, std::initializer_list<const char*> flags = {});
    /// Rows whose first cells are the given letters.
    void LoadRows(const QString& letters);
    /// The first cells of the data rows, with "_" for an empty one.
    QString Letters() const;
    QString Text(int row, int col) const { return Call(control, "TextMatrix", row, col).toString(); }

    /// The middle of a cell, where `line` counts from the header whatever has been scrolled.
    static QPoint Spot(int line, int col = 0) { return {3 + col * 100 + 50, 3 + line * 21 + 10}; }
    /// The editor that shows there, or null.
    QWidget* EditorAt(int line, int col) const;
    void ClickCell(int line, int col = 0);
    void StartDrag(int fromLine, int toLine);
    void Release(int line);
    void TurnWheelDown(QPoint place);
};

} // namespace duzo::controls
