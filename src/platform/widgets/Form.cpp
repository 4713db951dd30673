#include "platform/widgets/Form.h"

#include "platform/widgets/BusyPointer.h"
#include "platform/widgets/InputFilter.h"
#include "platform/widgets/Look.h"
#include "platform/widgets/TitleWidth.h"
#include "platform/widgets/Workspace.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QWindow>

namespace duzo {
namespace {

std::vector<Form*> openForms;
std::vector<Form*> loadedForms;

bool CanBePressed(const QAbstractButton* button)
{
    return button && button->isEnabled() && button->isVisible();
}

bool IsModalOpen()
{
    return std::ranges::any_of(openForms, &Form::isModal);
}

/// The main window, once it is on the screen.
QWidget* MainWindow()
{
    return Workspace::Current() && Workspace::Current()->isVisible() ? Workspace::Current()->window()
                                                                     : nullptr;
}

/// The window over which a new one opens.
QWidget* WindowBehind()
{
    return Form::Front() ? Form::Front()->window() : MainWindow();
}

/// The row of buttons at the foot of a window is as far from what stands above it as from the edge.
void SetButtonsApart(QLayout* contents)
{
    const auto lastOf = [](const QLayout* layout) { return layout->itemAt(layout->count() - 1); };
    auto* column = qobject_cast<QBoxLayout*>(contents);
    if (!column || column->direction() != QBoxLayout::TopToBottom)
        return;
    if (QLayout* foot = lastOf(column)->layout(); foot && qobject_cast<QPushButton*>(lastOf(foot)->widget()))
        foot->setContentsMargins(0, Look::kWindowMargin - Look::kSpacing, 0, 0);
}

} // namespace

Seam<void(const Form&)> WaitUntilClosed([](const Form& form) {
    while (form.IsOpen())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::EventLoopExec);
});

Form::Form(const QString& name, const QString& caption) : Panel(nullptr, name)
{
    InstallInputFilter();
    setWindowTitle(caption);
    setAutoFillBackground(true);
}

Form::~Form()
{
    std::erase(loadedForms, this);
    Withdraw();
}

const std::vector<Form*>& Form::Open()
{
    return openForms;
}

const std::vector<Form*>& Form::Loaded()
{
    return loadedForms;
}

void Form::Adopt(Form* form)
{
    loadedForms.push_back(form);
}

void Form::UnloadAll()
{
    for (Form* form : std::exchange(openForms, {})) {
        if (Workspace::Current())
            Workspace::Current()->Remove(form);
    }
    for (const Form* form : std::exchange(loadedForms, {}))
        delete form;
}

Form* Form::Holding(const QWidget* control)
{
    for (auto* widget = const_cast<QWidget*>(control); widget; widget = widget->parentWidget()) {
        if (auto* form = dynamic_cast<Form*>(widget))
            return form;
    }
    return nullptr;
}

bool Form::IsOpen() const
{
    return std::ranges::find(openForms, this) != openForms.end();
}

void Form::SetContents(const Item& contents)
{
    contents.FillInto(this, QMargins() + Look::kWindowMargin);
    SetButtonsApart(layout());
}

void Form::SetDefaultButton(QPushButton* button)
{
    button->setDefault(true);
    mDefaultButton = button;
}

QSize Form::sizeHint() const
{
    constexpr qreal kUsualFontSize = 10;
    const QSize preferred = mPreferredSize * (font().pointSizeF() / kUsualFontSize);
    QSize size = Panel::sizeHint().expandedTo(preferred).expandedTo({TitleWidth(*this), 0});
    if (hasHeightForWidth())
        size.setHeight(std::max(heightForWidth(size.width()), preferred.height()));
    return size;
}

void Form::ShowModal()
{
    if (mIsWaitedFor)
        return ComeToFront();
    {
        const UsualPointer pointer;
        const QScopedValueRollback waiting(mIsWaitedFor, true);
        Withdraw();
        ShowAsWindow(Qt::ApplicationModal);
        ComeToFront();
        WaitUntilClosed(*this);
    }
    DockWhatFloats();
}

void Form::ShowOrBringToFront()
{
    Workspace* workspace = Workspace::Current();
    if (IsOpen() && !isWindow() && IsModalOpen())
        Withdraw(); // as a tab it would be out of reach
    if (!IsOpen() && (!workspace || IsModalOpen()))
        ShowAsWindow(IsModalOpen() ? Qt::ApplicationModal : Qt::NonModal);
    else if (!IsOpen())
        workspace->Add(this);
    ComeToFront();
}

void Form::ShowAsWindow(Qt::WindowModality modality)
{
    const QWidget* behind = WindowBehind();
    setWindowFlags(behind ? Qt::Dialog : Qt::Window);
    setWindowModality(modality);

    const QRect desktop = (behind ? behind : this)->screen()->availableGeometry().adjusted(10, 30, -10, -10);
    // What is filled is the main window, also when a small dialog stands between.
    const QWidget* ground = mFills ? MainWindow() : behind;
    const QRect area = ground ? ground->geometry() : desktop;
    QRect place({}, (mFills ? area.size() * 0.94 : QSize()).expandedTo(sizeHint()).boundedTo(desktop.size()));
    place.moveCenter(area.center());
    place.moveLeft(std::clamp(place.left(), desktop.left(), desktop.right() + 1 - place.width()));
    place.moveTop(std::clamp(place.top(), desktop.top(), desktop.bottom() + 1 - place.height()));
    setGeometry(place);

    // No Qt parent: that would delete a window that is somebody's local variable.
    winId();
    windowHandle()->setTransientParent(behind ? behind->windowHandle() : nullptr);
    show();
}

void Form::ComeToFront()
{
    // Turning to a tab makes Qt give the focus to a control of its own choosing. That must not count as
    // entering it, so this becomes the front window only afterwards.
    if (!isWindow())
        Workspace::Current()->TurnTo(this);
    QWidget* focused = mFocus.Current();
    const bool usable = focused && focused->isEnabled() && focused->isVisibleTo(this);
    QWidget* control = usable ? focused : mFocus.NextStop(true);

    std::erase(openForms, this);
    openForms.push_back(this);
    window()->raise();
    window()->activateWindow();

    if (control)
        Guarded(this, "Activate", [&] { mFocus.MoveTo(control, Qt::OtherFocusReason); });
    else
        setFocus();
}

void Form::Withdraw()
{
    if (std::erase(openForms, this) == 0)
        return;
    if (!isWindow())
        Workspace::Current()->Remove(this);
    hide();
    setWindowModality(Qt::NonModal);
    if (Form* front = Front())
        front->ComeToFront();
    else if (QWidget* behind = WindowBehind())
        behind->activateWindow();
}

void Form::DockWhatFloats()
{
    if (!Workspace::Current() || std::ranges::any_of(openForms, &Form::mIsWaitedFor))
        return;
    std::vector<Form*> floating;
    std::ranges::copy_if(openForms, std::back_inserter(floating), &Form::isModal);
    for (Form* form : floating)
        form->Withdraw();
    for (Form* form : floating)
        form->ShowOrBringToFront();
}

void Form::Hide()
{
    if (!IsOpen())
        return;
    Withdraw();
    Closed.Raise();
}

void Form::Close()
{
    if (std::erase(loadedForms, this) > 0)
        DeleteWhenIdle(this);
    Hide();
}

void Form::RequestClose()
{
    Guarded(this, "QueryClose", [this] {
        if (QueryClose.Raise())
            Close();
    });
}

bool Form::LeaveField()
{
    if (!mFocus.CheckCurrent())
        return false;
    if (QWidget* field = mFocus.Current())
        FocusEventsOf(field).LostFocus.Raise();
    return true;
}

void Form::closeEvent(QCloseEvent* event)
{
    event->ignore();
    RequestClose();
}

void Form::keyPressEvent(QKeyEvent* event)
{
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter))
        PressDefaultButton();
    else if (plain && event->key() == Qt::Key_Escape && CanBePressed(mCancelButton))
        mCancelButton->click();
    else
        event->ignore();
}

void Form::PressDefaultButton()
{
    QWidget* focused = mFocus.Current();
    if (auto* button = qobject_cast<QPushButton*>(focused); CanBePressed(button))
        return button->click();
    if (!CanBePressed(mDefaultButton))
        return;
    Guarded(this, "KeyPress", [&] {
        mDefaultButton->click();
        if (IsOpen() && focused && mFocus.Current() == mDefaultButton)
            SetFocus(focused);
    });
}

bool Form::focusNextPrevChild(bool next)
{
    if (QWidget* stop = mFocus.NextStop(next))
        RequestFocus(stop, next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

} // namespace duzo
