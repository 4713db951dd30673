#pragma once

#include <QByteArray>
#include <QString>

namespace duzo {

class Document;

/// The document as a rich-text file that word processors open.
QByteArray ToRtf(const Document& document);

/// A text as rich-text markup: backslashes, braces, line breaks and all beyond ASCII are escaped.
QByteArray EscapeRtf(const QString& text);

} // namespace duzo
