#pragma once

#include <QByteArray>
#include <QStringView>

namespace duzo::pdf {

/// The character that a Windows-1252 code stands for; null for the five codes that stand for none.
QChar FromWindows1252(unsigned char code);

/// One byte for each character, "?" for those that Windows-1252 lacks.
QByteArray ToWindows1252(QStringView text);

/// The bytes as a PDF string: escaped, and in parentheses.
QByteArray PdfString(QByteArrayView bytes);
QByteArray PdfString(QStringView text);

/// The text as a PDF name: a slash, and the #xx form for whatever would end or spoil the name.
QByteArray PdfName(QStringView name);

} // namespace duzo::pdf
