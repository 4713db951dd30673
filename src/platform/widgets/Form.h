#pragma once

#include "platform/system/Seam.h"
#include "platform/widgets/Panel.h"

#include <QAbstractButton>

class QPushButton;

namespace duzo {

/// A window.
///
/// A modal one is usually a local variable: `frmBanks form; form.ShowModal();`. One that outlives the call
/// comes from Instance<frmX>() or Load<frmX>(), and is deleted after Close(). Shown without waiting, it is
/// a tab of the main window; while a modal window is open, it stands on top of that one.
class Form : public Panel {
public:
    Form(const QString& name, const QString& caption);
    ~Form() override;

    /// Returns when the window is closed or hidden.
    void ShowModal();
    void ShowOrBringToFront();

    /// Ends it without a question. The rest of the running handler can still use the window.
    void Close();
    /// Ends this showing; an Instance keeps its state for the next.
    void Hide();
    /// What the close box does: Close, unless QueryClose refuses.
    void RequestClose();

    bool IsOpen() const;
    FocusKeeper& Focus() { return mFocus; }

    /// The close box was used. A handler gives false to keep the window open.
    Event<bool()> QueryClose{this, "QueryClose"};
    /// It was closed or hidden, in whatever way.
    Event<void()> Closed{this, "Closed"};
    /// Sees each key before the focused control does. A handler gives false to keep the key from it.
    Event<bool(const QKeyEvent& key)> KeyPreview{this, "KeyPreview"};

    /// The open windows, from the back to the front.
    static const std::vector<Form*>& Open();
    static Form* Front() { return Open().empty() ? nullptr : Open().back(); }
    /// The window that a control belongs to, if any.
    static Form* Holding(const QWidget* control);

    /// The windows that Instance and Load have made, and that have not been closed.
    static const std::vector<Form*>& Loaded();
    static void Adopt(Form* form);
    /// Deletes them all, without their events. For the end of the program.
    static void UnloadAll();

    QSize sizeHint() const override;

protected:
    void SetContents(const Item& contents);

    /// As a tab it takes the whole of the main window, in place of standing centred at its own size.
    void FillMDIClient() { mFills = true; }
    /// The size it opens at, in pixels at the usual font, unless its contents need more.
    void SetPreferredSize(int width, int height) { mPreferredSize = {width, height}; }

    /// The buttons that Enter and Esc press. Without one, the key does nothing.
    void SetDefaultButton(QPushButton* button);
    void SetCancelButton(QAbstractButton* button) { mCancelButton = button; }
    /// These come first; the first of all has the focus at the start, unless SetFocus was called.
    void SetTabOrder(std::vector<QWidget*> controls) { mFocus.SetTabOrder(std::move(controls)); }

    /// Runs the focused field's check and its LostFocus, as if the user had left it. False when it refused.
    bool LeaveField();

    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    friend class Workspace;

    void ShowAsWindow(Qt::WindowModality modality);
    void ComeToFront();
    void Withdraw();
    void PressDefaultButton();
    static void DockWhatFloats();

    FocusKeeper mFocus{this};
    QAbstractButton* mDefaultButton = nullptr;
    QAbstractButton* mCancelButton = nullptr;
    QSize mPreferredSize{0, 0};
    bool mFills = false;
    bool mIsWaitedFor = false;
};

/// A new window of this class, which lives until it is closed.
template <class Window>
Window& Load()
{
    auto* window = new Window;
    Form::Adopt(window);
    return *window;
}

/// Every window of this class that Load or Instance made and that is still there.
template <class Window>
std::vector<Window*> LoadedWindows()
{
    std::vector<Window*> windows;
    for (Form* form : Form::Loaded()) {
        if (auto* window = dynamic_cast<Window*>(form))
            windows.push_back(window);
    }
    return windows;
}

/// The one window of this class; made when there is none.
template <class Window>
Window& Instance()
{
    const auto loaded = LoadedWindows<Window>();
    return loaded.empty() ? Load<Window>() : *loaded.front();
}

/// How a modal window is waited for. Tests stand in for it, to act inside the window meanwhile.
extern Seam<void(const Form&)> WaitUntilClosed;

} // namespace duzo
