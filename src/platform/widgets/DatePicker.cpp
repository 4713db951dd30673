#include "platform/widgets/DatePicker.h"

#include "platform/system/Clock.h"
#include "platform/values/Formats.h"
#include "platform/widgets/GridPainter.h"
#include "platform/widgets/Look.h"
#include "platform/widgets/Messages.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QTextCharFormat>
#include <QToolButton>
#include <QWidgetAction>

namespace duzo {
namespace {

constexpr int kArrowWidth = 22;

QIcon MonthArrow(qreal turn)
{
    constexpr int kSide = 18;
    constexpr int kSharpness = 2;
    QPixmap picture(QSize(kSide, kSide) * kSharpness);
    picture.setDevicePixelRatio(kSharpness);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.translate(kSide / 2.0, kSide / 2.0);
    painter.rotate(turn);
    PaintChevron(painter, {-kSide / 2, -kSide / 2, kSide, kSide}, Qt::DownArrow, Qt::white);
    painter.end();
    return QIcon(picture);
}

QCalendarWidget* NewCalendar(QWidget* parent, QDate day)
{
    auto* calendar = new QCalendarWidget(parent);
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar->setFirstDayOfWeek(Qt::Monday);
    calendar->setSelectedDate(day);
    calendar->setMinimumSize(QSize(18, 14) * calendar->fontMetrics().height());

    QTextCharFormat weekend;
    weekend.setForeground(Look::kWarningInk);
    for (const Qt::DayOfWeek weekday : {Qt::Saturday, Qt::Sunday})
        calendar->setWeekdayTextFormat(weekday, weekend);
    QTextCharFormat marked;
    marked.setFontWeight(QFont::Bold);
    marked.setFontUnderline(true);
    calendar->setDateTextFormat(Today(), marked);

    for (const auto& [name, turn] :
         {std::pair{"qt_calendar_prevmonth", 90}, {"qt_calendar_nextmonth", -90}}) {
        if (auto* button = calendar->findChild<QToolButton*>(name))
            button->setIcon(MonthArrow(turn));
    }
    return calendar;
}

} // namespace

DatePicker::DatePicker(QWidget* parent, const QString& name, DateOptions options)
    : QLineEdit(parent), Input(this), mOptions(options), mDate(options.optional ? QDate() : Today())
{
    setObjectName(name);
    setTextMargins(3, 0, kArrowWidth, 0);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setText(Shown(mDate));
}

void DatePicker::Take(QDate day, Origin origin)
{
    setText(Shown(day));
    if (std::exchange(mDate, day) != day)
        NoteChange(origin);
}

QString DatePicker::Shown(QDate day) const
{
    return mOptions.withWeekday ? FormatDayAndDate(day) : FormatShortDate(day);
}

bool DatePicker::FinishEditing()
{
    if (text() == Shown(mDate))
        return true;
    const QDate typed = ParseDate(text());
    if (typed.isValid() || (mOptions.optional && text().trimmed().isEmpty())) {
        Take(typed, Origin::Code);
        return true;
    }
    setText(Shown(mDate));
    Refuse("Please enter a valid date, such as " + FormatShortDate(Today()) + ".");
    selectAll();
    return false;
}

QDate DatePicker::StartingDay() const
{
    const QDate typed = ParseDate(text());
    return typed.isValid() ? typed : mDate.isValid() ? mDate : Today();
}

QSize DatePicker::sizeHint() const
{
    return {fontMetrics().horizontalAdvance(Shown(QDate(2028, 5, 24))) + kArrowWidth + 16,
            QLineEdit::sizeHint().height()};
}

void DatePicker::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    bool readable = false;
    if (key == Qt::Key_F4 || (key == Qt::Key_Down && event->modifiers() == Qt::AltModifier)) {
        OpenCalendar();
    } else if (key == Qt::Key_Up || key == Qt::Key_Down) {
        Take(StartingDay().addDays(key == Qt::Key_Up ? 1 : -1), Origin::User);
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        Guarded(this, objectName() + "_Change", [&] { readable = FinishEditing(); });
        event->setAccepted(!readable); // a good date lets Enter go on to the default button
    } else {
        QLineEdit::keyPressEvent(event);
    }
}

QRect DatePicker::ArrowRect() const
{
    return {width() - kArrowWidth, 0, kArrowWidth, height()};
}

void DatePicker::mousePressEvent(QMouseEvent* event)
{
    if (ArrowRect().contains(event->pos()))
        return OpenCalendar();
    QLineEdit::mousePressEvent(event);
}

void DatePicker::mouseMoveEvent(QMouseEvent* event)
{
    setCursor(ArrowRect().contains(event->pos()) ? Qt::ArrowCursor : Qt::IBeamCursor);
    QLineEdit::mouseMoveEvent(event);
}

void DatePicker::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    PaintChevron(painter, ArrowRect(), Qt::DownArrow, isEnabled() ? Look::kFaintInk : Look::kEdge);
}

void DatePicker::OpenCalendar()
{
    auto* popup = new QMenu(this);
    popup->setContentsMargins(1, 1, 1, 1); // or the calendar would cover its edge
    QCalendarWidget* calendar = NewCalendar(popup, StartingDay());

    const auto pick = [this, popup](QDate day) {
        // The popup must outlive the handlers, which may ask a question.
        Guarded(this, objectName() + "_Change", [&] {
            popup->close();
            Take(day, Origin::Code);
        });
    };
    connect(calendar, &QCalendarWidget::clicked, this, pick);
    connect(calendar, &QCalendarWidget::activated, this, pick);
    connect(popup, &QMenu::aboutToHide, this, [popup] { DeleteWhenIdle(popup); });

    auto* holder = new QWidgetAction(popup);
    holder->setDefaultWidget(calendar);
    popup->addAction(holder);
    popup->popup(mapToGlobal(rect().bottomLeft()));
    calendar->setFocus();
}

} // namespace duzo
