#pragma once

#include "platform/widgets/Input.h"

#include <QDate>
#include <QLineEdit>

namespace duzo {

struct DateOptions {
    bool optional = false;    ///< the user may empty it
    bool withWeekday = false; ///< "Tue 04-Mar-2025" in place of the short date
};

/// A day, typed or picked from a calendar (F4 or Alt+Down); Up and Down step it. It starts on today, or
/// empty when optional. A typed date counts when the focus leaves or Enter is pressed.
class DatePicker : public QLineEdit, public Input {
public:
    DatePicker(QWidget* parent, const QString& name, DateOptions options = {});

    /// Null when it holds no date.
    QDate Date() const { return mDate; }
    void SetDate(QDate day) { Take(day, Origin::Code); }

    bool FinishEditing() override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Take(QDate day, Origin origin);
    QString Shown(QDate day) const;
    /// What the text says, or else the date held, or else today.
    QDate StartingDay() const;
    QRect ArrowRect() const;
    void OpenCalendar();

    DateOptions mOptions;
    QDate mDate;
};

} // namespace duzo
