#pragma once

#include <QApplication>

#include <optional>

namespace duzo {

class ScopedPointerShape {
public:
    explicit ScopedPointerShape(std::optional<Qt::CursorShape> shape) : mIsSet(shape.has_value())
    {
        if (shape)
            QApplication::setOverrideCursor(*shape);
    }
    ~ScopedPointerShape()
    {
        if (mIsSet)
            QApplication::restoreOverrideCursor();
    }
    ScopedPointerShape(const ScopedPointerShape&) = delete;
    ScopedPointerShape& operator=(const ScopedPointerShape&) = delete;

private:
    bool mIsSet;
};

/// The hourglass, for as long as this lives.
struct BusyPointer : ScopedPointerShape {
    BusyPointer() : ScopedPointerShape(Qt::WaitCursor) {}
};

/// Suspends the hourglass while the user has something to answer.
struct UsualPointer : ScopedPointerShape {
    UsualPointer()
        : ScopedPointerShape(QApplication::overrideCursor() ? std::optional(Qt::ArrowCursor) : std::nullopt)
    {}
};

/// Lets the windows repaint in the middle of long work. No key or click is taken meanwhile.
inline void RepaintWindows()
{
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace duzo
