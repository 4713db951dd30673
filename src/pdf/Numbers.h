#pragma once

#include <QByteArray>

/// The writer's arithmetic. Whatever does not fit its result throws.
namespace duzo::pdf {

/// With a point and a fixed count of decimals (at most five), halves away from zero.
QByteArray FormatPdfNumber(double value, int decimals = 2);

/// With as few decimals as give the value back, and never an exponent: "595.28", "842".
QByteArray ShortestPdfNumber(double value);

/// The nearest whole number, halves to even, within the 16 bits that PDF 1.3 allows a measure.
int RoundToWhole(double value);

/// Whether a code that is made of decimal digits holds this one.
bool HasDigit(int code, int digit);

} // namespace duzo::pdf
