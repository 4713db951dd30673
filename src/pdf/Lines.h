#pragma once

#include "pdf/Numbers.h"

#include <QByteArray>
#include <QPointF>

namespace duzo::pdf {

/// A reference to an object of the file, written "12 0 R".
struct Reference {
    int object;
};

/// A piece of PDF source, put together line by line.
/// A double is written with two decimals, an int in plain digits, and bytes as they are.
class Lines {
public:
    /// Adds to the line under way.
    template <typename... Pieces>
    void Append(const Pieces&... pieces)
    {
        (Put(pieces), ...);
    }

    /// Adds to the line under way and ends it.
    template <typename... Pieces>
    void AppendLine(const Pieces&... pieces)
    {
        Append(pieces..., "\r\n");
    }

    const QByteArray& Bytes() const { return mBytes; }
    void Clear() { mBytes.resize(0); }

private:
    void Put(QByteArrayView bytes) { mBytes.append(bytes); }
    void Put(double measure) { mBytes.append(FormatPdfNumber(measure)); }
    void Put(int count) { mBytes.append(QByteArray::number(count)); }
    void Put(Reference reference) { Append(reference.object, " 0 R"); }
    void Put(QPointF point) { Append(point.x(), " ", point.y()); }

    QByteArray mBytes;
};

/// A single line.
template <typename... Pieces>
Lines Line(const Pieces&... pieces)
{
    Lines line;
    line.AppendLine(pieces...);
    return line;
}

} // namespace duzo::pdf
