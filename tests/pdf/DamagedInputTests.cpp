#include "WriterTest.h"

#include <QRandomGenerator>

// These mean most in the build with the sanitizers.

namespace duzo::pdf {
namespace {

constexpr int kRounds = 10'000;

/// The file with a few bytes changed, added or cut out, and half of the time cut short.
QByteArray Damaged(QByteArray file, QByteArrayView tellingBytes, QRandomGenerator& random)
{
    for (int changes = random.bounded(1, 8); changes > 0; --changes) {
        const char byte =
            random.bounded(2) ? char(random.bounded(256)) : tellingBytes[random.bounded(tellingBytes.size())];
        file.replace(random.bounded(file.size()), random.bounded(3), QByteArray(random.bounded(3), byte));
    }
    return random.bounded(2) ? file : file.first(random.bounded(file.size()));
}

TEST(PdfDamagedInput, AJpegIsRefusedOrHasASizeAndAColourSpace)
{
    const QByteArray good = Jpeg(30, 20);
    QRandomGenerator random(1);
    int accepted = 0;
    for (int round = 0; round < kRounds; ++round) {
        // Most get their end marker back, so that the walk through the segments is reached.
        const QByteArray file = Damaged(good, "\xFF\xFF\xC0\xE0\x01", random) + (round % 4 ? "\xFF\xD9" : "");
        const JpegReading reading = ParseJpeg(QByteArray(file.constData(), file.size()));
        if (const auto* image = std::get_if<ImageRecord>(&reading)) {
            ASSERT_TRUE(image->width > 0 && image->height > 0 && !image->colorSpace.isEmpty()) << round;
            ++accepted;
        }
    }
    EXPECT_THAT(accepted, AllOf(testing::Gt(0), testing::Lt(kRounds)));
}

TEST(PdfDamagedInput, AMetricFileIsRefusedOrMeasures)
{
    const QByteArray whole = ReadFile(FontsFolder() + "/Helvetica.afm");
    const QByteArray good = whole.first(whole.indexOf("C 60 ")) + "EndCharMetrics\n";
    QRandomGenerator random(1);
    int refused = 0;
    for (int round = 0; round < kRounds; ++round) {
        try {
            const FontMetrics metrics(Damaged(good, "-19e.; \n", random));
            ASSERT_LE(std::abs(metrics.Width("0\xFF", 1000)), 2 * 32768) << round;
        } catch (const Failure&) {
            ++refused;
        }
    }
    EXPECT_THAT(refused, AllOf(testing::Gt(0), testing::Lt(kRounds)));
}

} // namespace
} // namespace duzo::pdf
