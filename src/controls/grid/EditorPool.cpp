#include "controls/grid/EditorPool.h"

#include "controls/component/ComponentRegistry.h"
#include "controls/component/ControlFactory.h"
#include "controls/component/Conventions.h"
#include "controls/component/Dispatch.h"
#include "controls/component/ProgIDs.h"
#include "controls/grid/Editors.h"
#include "controls/grid/TextGrid.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>

#include <array>

namespace duzo::controls {
namespace {

constexpr std::array kEditorNames{"cmdButton",     "cmbComboBox", "chkCheckBox",
                                  "dtpDatePicker", "picPicture",  "txtText"};

} // namespace

EditorPool::EditorPool(TextGrid& grid) : mGrid(grid)
{
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* focus) { FollowFocus(focus); });
}

EditorPool::Editor EditorPool::Create(TileGridControls kind)
{
    QWidget* editor = NewWidget(kind);
    editor->setParent(mGrid.viewport());
    editor->setObjectName(kEditorNames[kind]);
    editor->setFocusPolicy(Qt::StrongFocus);
    editor->setBackgroundRole(kind == tgcButton ? QPalette::Button : QPalette::Base);
    editor->setAutoFillBackground(true); // the cell's own text must not show through
    editor->setAttribute(Qt::WA_NoMousePropagation);
    editor->installEventFilter(this);
    editor->hide();
    mEditors.insert(editor);
    return Editor(editor, Discarder{this});
}

void EditorPool::Place(QWidget* editor, int left, int top, int width, int height) const
{
    const QRect place(ToPixels(left), ToPixels(top), ToPixels(std::max(0, width)), ToPixels(height));
    editor->setGeometry(place.translated(-TextGrid::CellsCorner()));
}

void EditorPool::SetTop(QWidget* editor, int top) const
{
    editor->move(editor->x(), ToPixels(top) - TextGrid::CellsCorner().y());
}

bool EditorPool::eventFilter(QObject* watched, QEvent* event)
{
    // Turning the wheel scrolls the grid, and never changes the value under the pointer.
    if (event->type() == QEvent::Wheel) {
        QCoreApplication::sendEvent(mGrid.viewport(), event);
        return true;
    }
    auto* picture = qobject_cast<PictureBox*>(watched);
    if (picture && event->type() == QEvent::MouseButtonRelease) {
        const auto* release = static_cast<QMouseEvent*>(event);
        emit PictureClicked(picture, ShiftState(release->modifiers()), release->position() * kTwipsPerPixel);
        return true;
    }
    return false;
}

template <class Widget, class Signal>
Widget* EditorPool::Reporting(Widget* editor, Signal signal, void (EditorPool::*report)(QWidget*))
{
    connect(editor, signal, this, [this, editor, report] { (this->*report)(editor); });
    return editor;
}

QWidget* EditorPool::NewWidget(TileGridControls kind)
{
    switch (kind) {
    case tgcButton: {
        auto* button = new QPushButton("The Button");
        button->setAutoDefault(false);
        return Reporting(button, &QPushButton::clicked, &EditorPool::ButtonClicked);
    }
    case tgcComboBox:
        return NewDroplist();
    case tgcCheckbox:
        return Reporting(new CheckEditor, &QCheckBox::stateChanged, &EditorPool::Changed);
    case tgcDatePicker:
        return NewDateEditor();
    case tgcPictureBox:
        return new PictureBox;
    case tgcTextBox:
        break;
    }
    auto* text = new QLineEdit("The TextBox");
    text->setMaxLength(std::numeric_limits<int>::max());
    return Reporting(text, &QLineEdit::textChanged, &EditorPool::Changed);
}

QWidget* EditorPool::NewDroplist()
{
    // Kept, so that scrolling cannot fail for what has since happened to the registry.
    if (!mDroplists)
        mDroplists = &FactoryOf(kDroplistProgID);
    QWidget* combo = mDroplists->Create(nullptr);
    Let(combo, "BorderStyle", 1);
    OnEvent(combo, "Change", [report = ChangeReporter(combo)](const ControlEvent&) { report(); });
    return combo;
}

QWidget* EditorPool::NewDateEditor()
{
    auto* picker = new DateEditor;
    picker->Change.Connect(ChangeReporter(picker));
    return picker;
}

std::function<void()> EditorPool::ChangeReporter(QWidget* editor)
{
    return [pool = QPointer(this), editor] {
        if (pool)
            emit pool->Changed(editor);
    };
}

void EditorPool::FocusGrid()
{
    mGrid.setFocus();
    FollowFocus(&mGrid); // Qt tells of it only in the active window
}

void EditorPool::Hide(QWidget* editor)
{
    if (editor == mFocused) {
        // Hiding it would pass the focus on to a neighbour, which would select its row.
        mFocused = nullptr;
        mGrid.setFocus();
    }
    editor->hide();
}

void EditorPool::Discard(QWidget* editor)
{
    Hide(editor);
    mEditors.remove(editor);
    editor->deleteLater();
}

void EditorPool::FollowFocus(QWidget* focus)
{
    if (!focus || focus->window() != mGrid.window())
        return;
    if (auto* picker = qobject_cast<DateEditor*>(mFocused); picker && picker != focus)
        picker->Settle();

    QWidget* editor = mGrid.window()->focusWidget(); // the change just reported may have moved it
    while (editor && !mEditors.contains(editor))
        editor = editor->parentWidget();

    QWidget* left = std::exchange(mFocused, editor);
    if (left == editor)
        return;
    if (left)
        emit LostFocus(left);
    if (editor && editor == mFocused) // the handler may have sent the focus elsewhere
        emit GotFocus(editor);
}

} // namespace duzo::controls
