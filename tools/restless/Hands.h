#pragma once

#include <QWidget>

// The keyboard and the mouse. Each of these is called inside an action of the driver.

namespace duzo::restless {

/// What a key pressed in this window goes to.
QWidget* FocusIn(QWidget* window);
void SendKey(QWidget* receiver, const QKeySequence& key);
/// A pasted text gets past a field's choice of keys.
void TypeOver(QWidget* field, const QString& text, bool pasting);

void DoubleClick(QWidget* widget, QPointF place);
/// Presses the button at one place and lets it go at another, by way of the window as a real mouse does.
void Stroke(QWidget* widget, QPoint from, QPoint to);

} // namespace duzo::restless
