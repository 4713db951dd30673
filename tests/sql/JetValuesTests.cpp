#include "platform/sql/JetValues.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace duzo::jet {
namespace {

TEST(JetValues, AMomentIsRoundedToTheNearestSecondIntoTheNextDayMonthAndYear)
{
    for (const auto& [given, read] : std::vector<std::pair<std::wstring, std::wstring>>{
             {L"2004-03-05", L"2004-03-05 00:00:00"},
             {L"2004-03-05 15:07:09", L"2004-03-05 15:07:09"},
             {L"2004-03-05 15:07:09.000", L"2004-03-05 15:07:09"},
             {L"2004-03-05 15:07:09.4999", L"2004-03-05 15:07:09"},
             {L"2004-03-05 15:07:09.5", L"2004-03-05 15:07:10"},
             {L"2004-03-05 15:59:59.6", L"2004-03-05 16:00:00"},
             {L"2004-03-05 23:59:59.6", L"2004-03-06 00:00:00"},
             {L"2004-02-29 23:59:59.6", L"2004-03-01 00:00:00"},
             {L"2003-02-28 23:59:59.6", L"2003-03-01 00:00:00"},
             {L"2004-12-31 23:59:59.999", L"2005-01-01 00:00:00"},
             {L"1899-12-30 09:29:59.8", L"1899-12-30 09:30:00"},
             // mdbtools' own rounding up to midnight
             {L"2004-12-31 24:00:00", L"2005-01-01 00:00:00"},
             {L"0100-01-01 00:00:00", L"0100-01-01 00:00:00"},
             // a fraction of any length, and no moment past the last second there is
             {L"2004-03-05 15:07:09.49999999999999999999", L"2004-03-05 15:07:09"},
             {L"2004-03-05 15:07:09.99999999999999999999", L"2004-03-05 15:07:10"},
             {L"9999-12-31 23:59:59.5", L"9999-12-31 23:59:59"},
             {L"9999-12-31 24:00:00", L"9999-12-31 23:59:59"},
         })
        EXPECT_EQ(RoundedMoment(given), read);
}

TEST(JetValues, AMomentInAnyOtherFormIsNone)
{
    for (const std::wstring_view given :
         {L"", L"2004-3-5", L"2004-03-05 15:07", L"2004-03-05T15:07:00", L"05/03/2004 15:07:00",
          L"2004-03-05 15:07:00.", L"2004-03-05 15:07:00 ", L"2004-03-05 15:07:00,5", L"2004-02-30 10:00:00",
          L"2004-13-01 10:00:00", L"2004-03-05 15:60:00", L"2004-03-05 24:00:01", L"2004-03-05 24:00:00.5",
          L"2004-03-05 25:00:00", L"2004-03-05 15:07:00.12345678901x",
          // mdbtools' form for every moment before the end of 1899
          L"1900-01-00 00:00:00"})
        EXPECT_EQ(RoundedMoment(given), std::nullopt) << std::string(given.begin(), given.end());
}

/// Gives a text in chunks as a driver does that ends a chunk that is cut short only after a plain letter: it
/// parts neither a pair of UTF-16 units nor a character of several bytes in its own code page, and closes
/// each chunk with a NUL. Where it `tellsTotal`, it says how much was left before each chunk.
std::wstring ReadInChunks(const std::wstring& text, bool tellsTotal)
{
    ChunkedText chunks;
    for (std::size_t at = 0;;) {
        const std::size_t left = text.size() - at;
        std::size_t given = std::min(left, ChunkedText::kChunk);
        while (given < left && text[at + given - 1] >= 0x80)
            --given;
        wchar_t* buffer = chunks.Buffer();
        std::copy_n(text.begin() + static_cast<std::ptrdiff_t>(at), given, buffer);
        buffer[given] = L'\0';
        at += given;
        const bool isLast = given == left;
        const bool more = chunks.Take(
            tellsTotal || isLast ? std::optional(std::int64_t(left * sizeof(wchar_t))) : std::nullopt);
        EXPECT_EQ(more, !isLast);
        if (!more)
            return chunks.Text();
        EXPECT_FALSE(chunks.HasStalled());
    }
}

TEST(JetValues, ATextComesWholeFromADriverThatStopsAChunkShort)
{
    const std::wstring plain(ChunkedText::kChunk - 1, L'a');
    for (const std::wstring& text : {plain + L"\xD83D\xDE00 laughs", plain + L"ë" + plain + L"東京 and more",
                                     plain + L"aa", plain + L"ab" + plain + L"\xD83D\xDE00",
                                     std::wstring(L"a\0b", 3), plain + L"a" + std::wstring(L"a\0b", 3),
                                     // a NUL of the text's own in a chunk that is cut, and first in one
                                     std::wstring(L"a\0b", 3) + plain + plain,
                                     plain + L"a" + std::wstring(L"\0b", 2) + plain + L"ë" + plain}) {
        for (const bool tellsTotal : {true, false}) {
            const std::wstring read = ReadInChunks(text, tellsTotal);
            EXPECT_EQ(read.size(), text.size()) << tellsTotal;
            EXPECT_TRUE(read == text) << tellsTotal;
        }
    }
}

// A driver that goes on saying that more is to come, and gives nothing, would be asked for ever.
TEST(JetValues, ADriverThatGoesOnGivingNothingOfATextIsSeenToStall)
{
    for (const bool tellsTotal : {true, false}) {
        ChunkedText chunks;
        const auto give = [&](const std::wstring& chunk, std::int64_t unitsLeft) {
            std::ranges::copy(chunk + L'\0', chunks.Buffer());
            return chunks.Take(tellsTotal ? std::optional(unitsLeft * std::int64_t{sizeof(wchar_t)})
                                          : std::nullopt);
        };
        EXPECT_TRUE(give(L"a", 1 << 20));
        EXPECT_TRUE(give(L"", (1 << 20) - 1));
        EXPECT_FALSE(chunks.HasStalled()) << tellsTotal;
        EXPECT_TRUE(give(L"", (1 << 20) - 1));
        EXPECT_TRUE(chunks.HasStalled()) << tellsTotal;
        EXPECT_TRUE(chunks.Text() == L"a") << tellsTotal;
    }
}

} // namespace
} // namespace duzo::jet
