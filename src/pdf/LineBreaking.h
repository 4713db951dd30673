#pragma once

#include <QByteArray>

#include <functional>
#include <vector>

namespace duzo::pdf {

struct BrokenLine {
    QByteArray text;
    bool endsInsideWord = false;
};

/// Breaks a Windows-1252 text at each line break, and wherever a line would grow wider than `widest`:
/// at its last blank, or else between two characters. There is always at least one line.
std::vector<BrokenLine> BreakIntoLines(QByteArray text, double widest,
                                       const std::function<double(QByteArrayView)>& widthOf);

} // namespace duzo::pdf
