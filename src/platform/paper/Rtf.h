#pragma once

#include <QByteArray>
#include <QString>

class QImage;
class QSize;

namespace duzo {

class Document;

/// The document as a rich-text file that word processors open.
QByteArray ToRtf(const Document& document);

/// A text as rich-text markup: backslashes, braces, line breaks and all beyond ASCII are escaped.
QByteArray EscapeRtf(const QString& text);

/// Markup that holds the picture itself, as large as `size` in twips.
QByteArray RtfPicture(const QImage& image, QSize size);

} // namespace duzo
