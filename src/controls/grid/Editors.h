#pragma once

#include <QCheckBox>
#include <QDateEdit>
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

/// A date picker that is blank while it holds no date.
class DateEditor : public QDateEdit {
    Q_OBJECT
    Q_PROPERTY(QDate Value READ Value WRITE SetValue NOTIFY Change)

public:
    DateEditor();

    QDate Value() const;
    void SetValue(QDate day);

signals:
    void Change();
};

/// Shows its pixmap whole, made smaller where it has to be.
class PictureBox : public QLabel {
    Q_OBJECT

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace duzo::controls
