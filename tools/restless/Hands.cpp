#include "Hands.h"

#include <QClipboard>
#include <QTest>
#include <QWindow>

namespace duzo::restless {

QWidget* FocusIn(QWidget* window)
{
    return window->focusWidget() ? window->focusWidget() : window;
}

void SendKey(QWidget* receiver, const QKeySequence& key)
{
    QTest::sendKeyEvent(QTest::Press, receiver, key[0].key(),
                        QString(key[0].key() == Qt::Key_Space ? " " : ""), key[0].keyboardModifiers());
}

void TypeOver(QWidget* field, const QString& text, bool pasting)
{
    SendKey(field, QKeySequence::SelectAll);
    if (text.isEmpty())
        return SendKey(field, Qt::Key_Delete);
    if (pasting) {
        QApplication::clipboard()->setText(text);
        return SendKey(field, QKeySequence::Paste);
    }
    for (const char32_t character : text.toUcs4()) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUcs4(&character, 1));
        QApplication::sendEvent(field, &key);
    }
}

void DoubleClick(QWidget* widget, QPointF place)
{
    QMouseEvent click(QEvent::MouseButtonDblClick, place, widget->mapToGlobal(place), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &click);
}

void Stroke(QWidget* widget, QPoint from, QPoint to)
{
    const QPointer window = widget->window()->windowHandle();
    const QPoint corner = widget->mapTo(widget->window(), QPoint());
    QTest::mousePress(window.data(), Qt::LeftButton, {}, corner + from);
    if (window && from != to)
        QTest::mouseMove(window.data(), corner + to);
    if (window)
        QTest::mouseRelease(window.data(), Qt::LeftButton, {}, corner + to);
}

} // namespace duzo::restless
