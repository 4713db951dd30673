#include "webservice/Compression.h"

#include "platform/system/network/Http.h"
#include "webservice/WebFailure.h"

#include <QScopeGuard>

#include <array>
#include <optional>

#define ZLIB_CONST
#include <zlib.h>

namespace duzo::webservice {
namespace {

constexpr int kWithZlibFrame = MAX_WBITS;
constexpr int kWithoutFrame = -MAX_WBITS;

std::optional<QByteArray> Inflate(const QByteArray& packed, int framing)
{
    z_stream stream{};
    if (inflateInit2(&stream, framing) != Z_OK)
        throw std::bad_alloc();
    const auto release = qScopeGuard([&] { inflateEnd(&stream); });
    stream.next_in = reinterpret_cast<const Bytef*>(packed.constData());
    stream.avail_in = static_cast<uInt>(packed.size());

    QByteArray bytes;
    std::array<char, 64 * 1024> chunk;
    int result = Z_OK;
    while (result == Z_OK && bytes.size() <= kLargestHttpBody) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = chunk.size();
        result = inflate(&stream, Z_NO_FLUSH);
        bytes.append(chunk.data(), static_cast<qsizetype>(chunk.size() - stream.avail_out));
    }
    if (result != Z_STREAM_END || stream.avail_in != 0)
        return std::nullopt;
    return bytes;
}

} // namespace

QByteArray CompressBytes(const QByteArray& bytes)
{
    const auto plainSize = static_cast<uLong>(bytes.size());
    uLongf packedSize = compressBound(plainSize);
    QByteArray packed(static_cast<qsizetype>(packedSize), Qt::Uninitialized);
    if (compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
                 reinterpret_cast<const Bytef*>(bytes.constData()), plainSize) != Z_OK)
        throw std::bad_alloc();
    packed.resize(static_cast<qsizetype>(packedSize));
    return packed;
}

QByteArray CompressString(const QString& text)
{
    return CompressBytes(text.toUtf8());
}

QByteArray DecompressBytes(const QByteArray& packed)
{
    for (const int framing : {kWithZlibFrame, kWithoutFrame}) {
        if (auto bytes = Inflate(packed, framing))
            return *bytes;
    }
    throw WebFailure(WebFailure::Cause::BadReply, "The server's reply could not be unpacked.");
}

} // namespace duzo::webservice
