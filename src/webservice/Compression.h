#pragma once

#include <QByteArray>
#include <QString>

namespace duzo::webservice {

/// Packs bytes as a zlib stream, the form that HTTP calls "deflate".
QByteArray CompressBytes(const QByteArray& bytes);

/// Packs the UTF-8 bytes of a text.
QByteArray CompressString(const QString& text);

/// Unpacks a zlib stream, or the bare deflate data that some servers send in its place. Throws
/// WebFailure when the data is damaged, is cut short, or unpacks to more than a reply may hold.
QByteArray DecompressBytes(const QByteArray& packed);

} // namespace duzo::webservice
