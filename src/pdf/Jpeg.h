#pragma once

#include <QByteArray>
#include <QString>

#include <variant>

namespace duzo::pdf {

/// A picture as a PDF file holds it. Decoding the data is the reader's work.
struct ImageRecord {
    int width = 0; ///< in pixels
    int height = 0;
    QByteArray colorSpace;
    QByteArray data; ///< the whole JPEG file
};

/// Why a picture cannot be used, in words for the user.
struct ImageRefusal {
    QString topic;
    QString text;
};

using JpegReading = std::variant<ImageRecord, ImageRefusal>;

/// Finds the picture's size and colour space in the bytes of a JPEG file.
JpegReading ParseJpeg(const QByteArray& data);

/// Checks the file's name, then reads and parses it.
JpegReading ReadJpeg(const QString& fileName);

} // namespace duzo::pdf
