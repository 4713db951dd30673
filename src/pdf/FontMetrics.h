#pragma once

#include <QByteArray>

#include <array>
#include <cstdint>

namespace duzo::pdf {

/// The character widths of one font.
class FontMetrics {
public:
    /// Reads the text of a metric (.afm) file. Throws when it is damaged.
    explicit FontMetrics(QByteArray file);

    /// The width in points of a Windows-1252 text. A character that the font lacks counts 0.
    double Width(QByteArrayView text, int fontSize) const;

private:
    std::array<std::int16_t, 256> mWidths{}; ///< by code, in thousandths of the font size
};

} // namespace duzo::pdf
