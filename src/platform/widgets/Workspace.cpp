#include "platform/widgets/Workspace.h"

#include "platform/widgets/Controls.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/Look.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QShortcut>

namespace duzo {
namespace {

Workspace* currentWorkspace = nullptr;

/// The desk, with a window standing in its middle.
class Desk : public QWidget {
public:
    explicit Desk(Form* form) : mForm(form) { form->setParent(this); }

    QSize minimumSizeHint() const override { return mForm ? mForm->minimumSizeHint() : QSize(); }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::LayoutRequest)
            updateGeometry();
        if ((event->type() == QEvent::LayoutRequest || event->type() == QEvent::Resize) &&
            isAncestorOf(mForm))
            PlaceForm();
        return QWidget::event(event);
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Look::kDesk);
        if (mForm) {
            painter.fillRect(mForm->geometry().adjusted(-2, -1, 2, 4), QColor(0, 0, 0, 14));
            painter.fillRect(mForm->geometry().adjusted(-1, -1, 1, 1), Look::kEdge);
        }
    }

private:
    // Not a layout's work: that would make a window with a wrapping label as low as it can be.
    void PlaceForm()
    {
        const QSize room = size().shrunkBy(QMargins() + Look::kWindowMargin);
        const QSize own = mForm->sizeHint().boundedTo(room).expandedTo(mForm->minimumSizeHint());
        const QSize spare = size() - own;
        mForm->setGeometry({{spare.width() / 2, spare.height() * 2 / 5}, own});
        update();
    }

    QPointer<Form> mForm;
};

/// Keeps to the room there is while its contents can; Qt's own would scroll as soon as a label wraps.
class Sheet : public QWidget {
public:
    explicit Sheet(QWidget* contents) : mContents(contents) { contents->setParent(this); }

    QSize minimumSizeHint() const override { return mContents ? mContents->minimumSizeHint() : QSize(); }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::LayoutRequest)
            updateGeometry();
        if (event->type() == QEvent::Resize && mContents)
            mContents->setGeometry(rect());
        return QWidget::event(event);
    }

private:
    QPointer<QWidget> mContents;
};

} // namespace

Workspace::Workspace(QWidget* parent) : QTabWidget(parent)
{
    currentWorkspace = this;
    setDocumentMode(true);
    setTabsClosable(true);
    setFocusPolicy(Qt::NoFocus);
    tabBar()->setFocusPolicy(Qt::NoFocus);
    connect(this, &QTabWidget::tabCloseRequested, this, [this](int tab) {
        Form* form = FormAt(tab);
        if (form->QueryClose.IsHandled())
            setCurrentIndex(tab); // so that the user sees which window is asking
        form->RequestClose();
    });
    // As a shortcut it is seen before a list or date picker, to which F4 means something else.
    new QShortcut(Qt::CTRL | Qt::Key_F4, this, this, [this] {
        if (count() > 0)
            FormAt(currentIndex())->RequestClose();
    });
    connect(this, &QTabWidget::currentChanged, this, [this](int tab) {
        if (!mRearranging && tab >= 0)
            FormAt(tab)->ComeToFront();
    });
}

Workspace::~Workspace()
{
    Form::UnloadAll();
    currentWorkspace = nullptr;
}

Workspace* Workspace::Current()
{
    return currentWorkspace;
}

void Workspace::SetSubtitle(const QString& subtitle)
{
    mSubtitle = subtitle;
    update();
}

void Workspace::Add(Form* form)
{
    const QScopedValueRollback rearranging(mRearranging, true);
    // With a large font on a small screen, a window scrolls rather than being clipped.
    auto* page = new QScrollArea;
    page->setFrameShape(QFrame::NoFrame);
    page->setFocusPolicy(Qt::NoFocus);
    page->setWidgetResizable(true);
    form->setWindowFlags(Qt::Widget);
    page->setWidget(new Sheet(form->mFills ? static_cast<QWidget*>(form) : new Desk(form)));
    form->show();

    mPages[form] = page;
    addTab(page, AsCaption(form->windowTitle()));
    connect(form, &QWidget::windowTitleChanged, page,
            [this, page](const QString& caption) { setTabText(indexOf(page), AsCaption(caption)); });
}

void Workspace::Remove(Form* form)
{
    const auto entry = mPages.extract(form);
    if (!entry)
        return;
    const QScopedValueRollback rearranging(mRearranging, true);
    removeTab(indexOf(entry.mapped()));
    form->disconnect(entry.mapped());
    form->setParent(nullptr);
    DeleteWhenIdle(entry.mapped());
    update();
}

void Workspace::TurnTo(Form* form)
{
    const QScopedValueRollback rearranging(mRearranging, true);
    setCurrentWidget(mPages.at(form));
}

Form* Workspace::FormAt(int tab) const
{
    return std::ranges::find(mPages, widget(tab), [](const auto& entry) { return entry.second; })->first;
}

void Workspace::keyPressEvent(QKeyEvent* event)
{
    const int step = event->matches(QKeySequence::NextChild)       ? 1
                     : event->matches(QKeySequence::PreviousChild) ? -1
                                                                   : 0;
    if (step != 0 && count() > 1)
        return setCurrentIndex((currentIndex() + step + count()) % count());
    event->ignore();
}

void Workspace::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Look::kDesk);
    if (count() > 0)
        return;

    constexpr int kIconSide = 88;
    const QPoint middle(width() / 2, height() * 2 / 5);
    QApplication::windowIcon().paint(&painter, middle.x() - kIconSide / 2, middle.y() - kIconSide, kIconSide,
                                     kIconSide);

    QFont large = font();
    large.setPointSizeF(large.pointSizeF() * 2.2);
    large.setBold(true);
    const QRect title(0, middle.y() + Look::kWindowMargin, width(),
                      QFontMetrics(large).height() + Look::kSpacing);
    painter.setPen(Look::kFaintInk);
    painter.drawText(title.translated(0, title.height()), Qt::AlignHCenter, mSubtitle);
    painter.setFont(large);
    painter.setPen(Look::kInk);
    painter.drawText(title, Qt::AlignHCenter, QApplication::applicationName());
}

} // namespace duzo
