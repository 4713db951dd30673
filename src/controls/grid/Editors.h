#pragma once

#include "platform/widgets/DatePicker.h"

#include <QCheckBox>
#include <QLabel>

// The editors that need more than a stock widget gives.

namespace duzo::controls {

/// Puts a text into a text box, which shows its beginning.
void ShowText(QWidget* textBox, const QString& text);

/// A box in the middle of its cell. Code can grey it; the user can only tick and clear it.
class CheckEditor : public QCheckBox {
    Q_OBJECT

protected:
    void paintEvent(QPaintEvent* event) override;
    void nextCheckState() override;
    bool hitButton(const QPoint& place) const override { return rect().contains(place); }
};

/// A date picker whose date a host can reach by name. It is blank while it holds none.
class DateEditor : public DatePicker {
    Q_OBJECT
    Q_PROPERTY(QDate Value READ Date WRITE SetDate)

public:
    DateEditor() : DatePicker(nullptr, {}, {.optional = true}) {}

    /// Takes in a typed date, and takes back a text that is none.
    void Settle();
};

/// Shows its pixmap whole, made smaller where it has to be.
class PictureBox : public QLabel {
    Q_OBJECT

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace duzo::controls
