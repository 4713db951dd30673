#include "webservice/FormData.h"

#include "platform/system/network/Http.h"
#include "support/sandbox/Sandbox.h"
#include "webservice/Compression.h"
#include "webservice/EasyXML.h"
#include "webservice/WebFailure.h"

namespace duzo::webservice {
namespace {

TEST(FormData, EachKindOfValueHasItsWireForm)
{
    EXPECT_EQ(BuildFormData({{"a b", "x&y=é"},
                             {"Yes", true},
                             {"No", false},
                             {"Number", -4021},
                             {"When", Moment("2025-03-04 17:05:09")},
                             {"File", Base64Encode("\xfb\xff")}}),
              "a%20b=x%26y%3D%C3%A9&Yes=true&No=false&Number=-4021&"
              "When=2025-03-04%2017%3A05%3A09&File=%2B%2F8%3D&");
}

TEST(FormData, ARecordSetTravelsAsPackedXML)
{
    const QByteArray document = R"(<Set of="1"><Row Name="Zoë &amp; Co"/></Set>)";

    const QByteArray packed = QByteArray::fromBase64(FormValue(EasyXML(document)).Bytes());

    EXPECT_EQ(qUncompress(QByteArray("\0\0\1\0", 4) + packed), document);
}

TEST(Compression, UnpacksWithOrWithoutTheFrameButNothingDamagedOrEndless)
{
    const QByteArray text = QByteArray("lawn mowing ").repeated(20'000);
    const QByteArray packed = CompressBytes(text);

    EXPECT_EQ(DecompressBytes(packed), text);
    EXPECT_EQ(DecompressBytes(packed.mid(2).chopped(4)), text);

    for (const QByteArray& bad : {QByteArray(), packed.chopped(1), packed.chopped(4) + "1234",
                                  CompressBytes(QByteArray(kLargestHttpBody + 100'000, ' '))})
        EXPECT_THROW(DecompressBytes(bad), WebFailure) << bad.size();
}

} // namespace
} // namespace duzo::webservice
