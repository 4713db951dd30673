#include "platform/widgets/Controls.h"

#include "platform/widgets/BusyPointer.h"
#include "platform/widgets/Focus.h"
#include "platform/widgets/Look.h"

#include <QKeyEvent>
#include <QScopedValueRollback>

namespace duzo {
namespace {

/// Short of room, its tabs move closer together, and a large font gets smaller, before it scrolls.
class PageBar : public QTabBar {
public:
    explicit PageBar(QWidget* pages) : QTabBar(pages) { pages->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            FitLettering();
        return false;
    }

    QSize minimumTabSizeHint(int tab) const override
    {
        constexpr int kSparePadding = 24;
        return tabSizeHint(tab) - QSize(kSparePadding, 0);
    }

public:
    /// With every tab's spare padding given way, at the letters' size now.
    int LeastWidth() const
    {
        int width = 0;
        for (int tab = 0; tab < count(); ++tab)
            width += isTabVisible(tab) ? minimumTabSizeHint(tab).width() : 0;
        return width;
    }

    /// As LeastWidth, once a large font has become as small as it may.
    int LeastWidthAtSmallestLettering() const
    {
        QFont smallest = parentWidget()->font();
        if (smallest.pointSizeF() <= kSmallestSize)
            return LeastWidth();
        smallest.setPointSizeF(kSmallestSize);
        const QFontMetrics now = fontMetrics();
        const QFontMetrics least(smallest);
        int width = 0;
        for (int tab = 0; tab < count(); ++tab) {
            if (isTabVisible(tab))
                width += minimumTabSizeHint(tab).width() - now.horizontalAdvance(tabText(tab)) +
                         least.horizontalAdvance(tabText(tab));
        }
        return width;
    }

private:
    static constexpr qreal kSmallestSize = 10;

    void FitLettering()
    {
        QFont lettering = parentWidget()->font();
        setFont(lettering);
        while (LeastWidth() > parentWidget()->width() && lettering.pointSizeF() > kSmallestSize) {
            lettering.setPointSizeF(lettering.pointSizeF() - 0.5);
            setFont(lettering);
        }
    }
};

} // namespace

QString AsCaption(QString text)
{
    constexpr int kLongest = 60;
    text = text.simplified();
    if (text.size() > kLongest)
        text = text.left(kLongest) + "…";
    return text.replace("&", "&&");
}

Label::Label(QWidget* parent, const QString& name, const QString& text, LabelStyle style) : QLabel(parent)
{
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setText(text);
    setWordWrap(style == LabelStyle::Wrapping || style == LabelStyle::Hint || style == LabelStyle::Warning);
    if (wordWrap()) {
        QSizePolicy policy = sizePolicy();
        policy.setHorizontalPolicy(QSizePolicy::Expanding);
        setSizePolicy(policy);
    }
    if (style == LabelStyle::Hint || style == LabelStyle::Warning) {
        QPalette colours;
        for (const auto group : {QPalette::Active, QPalette::Inactive})
            colours.setColor(group, QPalette::WindowText,
                             style == LabelStyle::Hint ? Look::kFaintInk : Look::kWarningInk);
        setPalette(colours);
    }
    if (style == LabelStyle::Strong || style == LabelStyle::Title) {
        QFont lettering = font();
        lettering.setBold(true);
        lettering.setPointSizeF(lettering.pointSizeF() * (style == LabelStyle::Title ? 1.4 : 1));
        setFont(lettering);
    }
}

// No text, however long, may push a window beyond the screen.

QSize Label::sizeHint() const
{
    // Qt measures a text with an access key too short, by the kerning of the "&" that is not drawn.
    const QSize kerning(buddy() && text().contains(u'&') ? 2 : 0, 0);
    return (QLabel::sizeHint() + kerning)
        .boundedTo({fontMetrics().averageCharWidth() * 110, QWIDGETSIZE_MAX});
}

QSize Label::minimumSizeHint() const
{
    return QLabel::minimumSizeHint().boundedTo(sizeHint());
}

Button::Button(QWidget* parent, const QString& name, const QString& caption, const QString& toolTip)
    : QPushButton(caption, parent)
{
    setObjectName(name);
    setToolTip(toolTip);
    connect(this, &QPushButton::clicked, this, [this] {
        Guarded(this, objectName() + "_Click", [this] {
            if (RequestFocus(this))
                Click.Raise();
        });
    });
}

CheckBox::CheckBox(QWidget* parent, const QString& name, const QString& caption, bool ticked)
    : QCheckBox(caption, parent), Input(this)
{
    setObjectName(name);
    setChecked(ticked);
    connect(this, &QCheckBox::toggled, this, [this] {
        if (!IsQuiet())
            NoteChange(Origin::User);
    });
}

void CheckBox::SetTicked(bool ticked)
{
    if (ticked == isChecked())
        return;
    Quietly([&] { setChecked(ticked); });
    NoteChange(Origin::Code);
}

OptionButton::OptionButton(QWidget* parent, const QString& name, const QString& caption, bool chosen)
    : QRadioButton(caption, parent)
{
    setObjectName(name);
    // Until the layout has put it into its frame, it stands beside the buttons of every other choice.
    setAutoExclusive(false);
    setChecked(chosen);
    setAutoExclusive(true);
    connect(this, &QRadioButton::toggled, this, [this](bool nowChosen) {
        if (nowChosen && !mChoosing)
            Click.RaiseGuarded();
    });
}

void OptionButton::Choose()
{
    if (isChecked())
        return;
    {
        const QScopedValueRollback choosing(mChoosing, true);
        setChecked(true);
    }
    Click.Raise();
}

void OptionButton::Unchoose()
{
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(true);
}

Frame::Frame(QWidget* parent, const QString& name, const QString& caption) : QGroupBox(caption, parent)
{
    setObjectName(name);
}

Frame* Frame::With(const Item& contents)
{
    constexpr int kMargin = Look::kFrameMargin - 3; // the style keeps three pixels itself
    contents.FillInto(this, title().isEmpty() ? QMargins() : QMargins(kMargin, kMargin, kMargin, kMargin));
    return this;
}

bool Frame::event(QEvent* event)
{
    const bool handled = QGroupBox::event(event);
    // Qt makes room for an edge whenever the font or style changes.
    if (title().isEmpty() && !contentsMargins().isNull())
        setContentsMargins({});
    return handled;
}

void Frame::paintEvent(QPaintEvent* event)
{
    if (!title().isEmpty())
        QGroupBox::paintEvent(event);
}

Tabs::Tabs(QWidget* parent, const QString& name) : QTabWidget(parent)
{
    setObjectName(name);
    setTabBar(new PageBar(this));
    tabBar()->setDrawBase(false);
    connect(this, &QTabWidget::currentChanged, this, [this] {
        if (!mSelecting)
            Change.RaiseGuarded();
    });
}

Tabs* Tabs::AddPage(const QString& caption, const Item& contents)
{
    const QScopedValueRollback selecting(mSelecting, true);
    auto* page = new QWidget;
    contents.FillInto(page, {0, Look::kFrameMargin, 0, 0});
    addTab(page, caption);
    return this;
}

// The captions of all the tabs are in view, without scroll arrows: the window takes the room from the
// rest of its contents, and a large font gets smaller first.
QSize Tabs::minimumSizeHint() const
{
    const QSize usual = QTabWidget::minimumSizeHint();
    const auto* bar = static_cast<const PageBar*>(tabBar());
    return {std::max(usual.width(), bar->LeastWidthAtSmallestLettering()), usual.height()};
}

void Tabs::Select(int page)
{
    const int former = currentIndex();
    {
        const QScopedValueRollback selecting(mSelecting, true);
        setCurrentIndex(page);
    }
    if (currentIndex() != former)
        Change.Raise();
}

void Tabs::keyPressEvent(QKeyEvent* event)
{
    const bool turnsPage =
        event->matches(QKeySequence::NextChild) || event->matches(QKeySequence::PreviousChild);
    if (!turnsPage || RequestFocus(tabBar()))
        QTabWidget::keyPressEvent(event);
}

TabStrip::TabStrip(QWidget* parent, const QString& name) : QTabBar(parent)
{
    setObjectName(name);
    setExpanding(false);
    connect(this, &QTabBar::currentChanged, this, [this] {
        if (!mSelecting)
            Change.RaiseGuarded();
    });
}

void TabStrip::SetCaptions(const QStringList& captions, int current)
{
    const QScopedValueRollback selecting(mSelecting, true);
    while (count() > captions.size())
        removeTab(count() - 1);
    while (count() < captions.size())
        addTab({});
    for (int tab = 0; tab < count(); ++tab)
        SetCaption(tab, captions[tab]);
    setCurrentIndex(current);
}

void TabStrip::SetCaption(int tab, const QString& caption)
{
    setTabText(tab, AsCaption(caption));
}

void TabStrip::Select(int tab)
{
    const int former = currentIndex();
    {
        const QScopedValueRollback selecting(mSelecting, true);
        setCurrentIndex(tab);
    }
    if (currentIndex() != former)
        Change.Raise();
}

ProgressBar::ProgressBar(QWidget* parent, const QString& name) : QProgressBar(parent)
{
    setObjectName(name);
    setTextVisible(false);
    setFixedHeight(10);
    setValue(0);
}

void ProgressBar::Show(qint64 done, qint64 total)
{
    constexpr int kPauseMs = 80;
    const int percent = total > 0 ? static_cast<int>(std::clamp<qint64>(done * 100 / total, 0, 100)) : 0;
    if (percent != value())
        setValue(percent);
    if (!mSinceRepaint.isValid() || mSinceRepaint.hasExpired(kPauseMs)) {
        RepaintWindows();
        mSinceRepaint.start();
    }
}

} // namespace duzo
