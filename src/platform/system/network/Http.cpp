#include "platform/system/network/Http.h"

#include "platform/system/network/Transfer.h"

namespace duzo {
namespace {

size_t AppendToBody(char* data, size_t, size_t size, void* destination)
{
    auto& body = *static_cast<QByteArray*>(destination);
    const auto count = static_cast<qsizetype>(size);
    if (body.size() + count > kLargestHttpBody)
        return 0;
    body.append(data, count);
    return size;
}

QByteArray HeaderOf(const Transfer& transfer, const char* name)
{
    curl_header* header = nullptr;
    if (curl_easy_header(transfer.Handle(), name, 0, CURLH_HEADER, -1, &header) != CURLHE_OK)
        return {};
    return header->value;
}

int StatusOf(const Transfer& transfer)
{
    long status = 0;
    curl_easy_getinfo(transfer.Handle(), CURLINFO_RESPONSE_CODE, &status);
    return static_cast<int>(status);
}

} // namespace

HttpReply PostForm(const QUrl& url, const QByteArray& formData, const TimeLimits& limits)
{
    HttpReply reply;
    Transfer transfer(url, "http,https", limits);
    // The empty "Expect" spares a large request the wait for a go-ahead that few servers give.
    transfer.SetList(CURLOPT_HTTPHEADER, {"Content-Type: application/x-www-form-urlencoded; charset=utf-8",
                                          "Accept-Encoding: deflate", "Expect:"});
    transfer.Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(formData.size()));
    transfer.Set(CURLOPT_POSTFIELDS, formData.constData());
    transfer.Set(CURLOPT_WRITEFUNCTION, &AppendToBody);
    transfer.Set(CURLOPT_WRITEDATA, &reply.body);
    transfer.Perform();

    reply.status = StatusOf(transfer);
    reply.contentEncoding = HeaderOf(transfer, "Content-Encoding").toLower();
    return reply;
}

} // namespace duzo
