#pragma once

#include "controls/component/TileGridControls.h"

#include <QObject>
#include <QPointF>
#include <QSet>

#include <functional>
#include <memory>

class QWidget;

namespace duzo::controls {

class ControlFactory;
class TextGrid;

/// Makes the editors that stand over a grid's cells, and reports what happens in any of them.
///
/// By kind they are a QPushButton, a Droplist, a QCheckBox, a DateEditor, a PictureBox and a
/// QLineEdit.
class EditorPool : public QObject {
    Q_OBJECT

public:
    /// An editor may be let go of inside its own signal, so it is only hidden, and deleted later.
    struct Discarder {
        EditorPool* pool;
        void operator()(QWidget* editor) const { pool->Discard(editor); }
    };
    using Editor = std::unique_ptr<QWidget, Discarder>;

    explicit EditorPool(TextGrid& grid);

    /// A new, hidden editor. Throws for a combo box when Droplist is not registered.
    Editor Create(TileGridControls kind);

    /// Puts an editor at a place given in twips from the grid's outer corner.
    void Place(QWidget* editor, int left, int top, int width, int height) const;
    /// Moves an editor to a height given in the same way.
    void SetTop(QWidget* editor, int top) const;

    /// Takes an editor off the grid. If it has the focus, the grid gets it and no loss is reported.
    void Hide(QWidget* editor);

    /// Takes the focus from any editor, which reports its loss.
    void FocusGrid();
    /// The editor that has the focus of its window, if any.
    QWidget* Focused() const { return mFocused; }

signals:
    /// The value of a combo box, check box, date picker or text box has changed.
    void Changed(QWidget* editor);
    void ButtonClicked(QWidget* editor);
    /// The place is in twips from the picture's corner.
    void PictureClicked(QWidget* editor, int shift, QPointF place);
    void GotFocus(QWidget* editor);
    /// Not raised for a list that drops down, nor when another window comes to the front.
    void LostFocus(QWidget* editor);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* NewWidget(TileGridControls kind);
    template <class Widget, class Signal>
    Widget* Reporting(Widget* editor, Signal signal, void (EditorPool::*report)(QWidget*));
    QWidget* NewDroplist();
    QWidget* NewDateEditor();
    std::function<void()> ChangeReporter(QWidget* editor);
    void Discard(QWidget* editor);
    void FollowFocus(QWidget* focus);

    TextGrid& mGrid;
    ControlFactory* mDroplists = nullptr;
    QSet<QWidget*> mEditors;
    QWidget* mFocused = nullptr;
};

} // namespace duzo::controls
