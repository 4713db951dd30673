#pragma once

#include <QLineEdit>
#include <QRegularExpression>

namespace duzo {

/// Qt lets a pasted text keep its line breaks in a box of one line, where they cannot be seen. This turns
/// them into blanks.
inline void JoinPastedLines(QLineEdit& box)
{
    static const QRegularExpression lineBreaks("[\\r\\n]+");
    if (!box.text().contains(lineBreaks))
        return;
    const auto cursor = box.text().left(box.cursorPosition()).replace(lineBreaks, " ").size();
    box.setText(box.text().replace(lineBreaks, " "));
    box.setCursorPosition(static_cast<int>(cursor));
    box.setModified(true);
}

} // namespace duzo
