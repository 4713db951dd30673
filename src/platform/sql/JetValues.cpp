#include "platform/sql/JetValues.h"

#include <algorithm>
#include <chrono>

namespace duzo::jet {
namespace {

bool AreDigits(std::wstring_view text)
{
    return !text.empty() && std::ranges::all_of(text, [](wchar_t c) { return c >= L'0' && c <= L'9'; });
}

/// The number that the few digits of `text` give, where all are digits.
std::optional<int> Digits(std::wstring_view text)
{
    if (!AreDigits(text))
        return {};
    int number = 0;
    for (const wchar_t c : text)
        number = number * 10 + (c - L'0');
    return number;
}

/// A number of at most `width` digits, with noughts before it to that width.
std::wstring Padded(long long number, std::size_t width)
{
    std::wstring text(width, L'0');
    for (auto digit = text.rbegin(); digit != text.rend(); ++digit, number /= 10)
        *digit = static_cast<wchar_t>(L'0' + number % 10);
    return text;
}

// No character has this unit, so a buffer filled with it shows how far the driver wrote.
constexpr wchar_t kNoCharacter = 0xFFFF;

/// The length of a chunk that was cut, by the driver's closing NUL: the last NUL that it wrote.
std::size_t LengthByEnd(const std::wstring& chunk)
{
    const std::size_t written = chunk.find_last_not_of(kNoCharacter);
    if (written == std::wstring::npos)
        return 0;
    return std::min(chunk[written] == L'\0' ? written : written + 1, ChunkedText::kChunk);
}

} // namespace

std::optional<std::wstring> RoundedMoment(std::wstring_view text)
{
    using namespace std::chrono;
    // "9999-99-99", then perhaps " 99:99:99" and a fraction.
    if (text.size() < 10 || text[4] != L'-' || text[7] != L'-')
        return {};
    const auto year = Digits(text.substr(0, 4));
    const auto month = Digits(text.substr(5, 2));
    const auto day = Digits(text.substr(8, 2));
    const year_month_day date{std::chrono::year(year.value_or(0)), std::chrono::month(month.value_or(0)),
                              std::chrono::day(day.value_or(0))};
    if (!year || !month || !day || !date.ok())
        return {};
    std::optional<int> hours = 0;
    std::optional<int> minutes = 0;
    std::optional<int> seconds = 0;
    bool roundsUp = false;
    if (text.size() > 10) {
        if (text.size() < 19 || text[10] != L' ' || text[13] != L':' || text[16] != L':')
            return {};
        hours = Digits(text.substr(11, 2));
        minutes = Digits(text.substr(14, 2));
        seconds = Digits(text.substr(17, 2));
        const std::wstring_view fraction = text.substr(19);
        // A fraction may have any number of digits; its first alone decides the rounding.
        if (!fraction.empty() && (fraction[0] != L'.' || !AreDigits(fraction.substr(1))))
            return {};
        roundsUp = fraction.size() > 1 && fraction[1] >= L'5';
    }
    // Midnight at the end of a day is the only hour 24 there is.
    if (!hours || !minutes || !seconds || *minutes > 59 || *seconds > 59 || *hours > 24 ||
        (*hours == 24 && (*minutes != 0 || *seconds != 0 || roundsUp)))
        return {};
    // The last second there is cannot be rounded into a year of five digits.
    const auto last = sys_days(std::chrono::year(9999) / December / 31) + 86'399s;
    const auto moment = std::min<sys_seconds>(last, sys_days(date) + std::chrono::hours(*hours) +
                                                        std::chrono::minutes(*minutes) +
                                                        std::chrono::seconds(*seconds + (roundsUp ? 1 : 0)));
    const auto midnight = floor<days>(moment);
    const year_month_day rounded(midnight);
    const hh_mm_ss time(moment - midnight);
    return Padded(static_cast<int>(rounded.year()), 4) + L'-' +
           Padded(static_cast<unsigned>(rounded.month()), 2) + L'-' +
           Padded(static_cast<unsigned>(rounded.day()), 2) + L' ' + Padded(time.hours().count(), 2) + L':' +
           Padded(time.minutes().count(), 2) + L':' + Padded(time.seconds().count(), 2);
}

wchar_t* ChunkedText::Buffer()
{
    mBuffer.fill(kNoCharacter);
    return mBuffer.data();
}

bool ChunkedText::Take(std::optional<std::int64_t> bytesLeft)
{
    constexpr auto kUnit = std::int64_t{sizeof(wchar_t)};
    // A driver may stop a chunk short of a full buffer, rather than part a pair of UTF-16 units or a
    // character of several bytes in its code page, and a chunk may hold a NUL of the text's own. Where the
    // driver says what was left before each chunk, a cut one is as long as the difference; else it ends at
    // the driver's closing NUL, the last one that it wrote. Never past that NUL: a driver whose lengths do
    // not add up would otherwise bring the NUL and the units that it never wrote into the text.
    if (!mCut.empty()) {
        const std::size_t written = LengthByEnd(mCut);
        const std::size_t length =
            mCutBytesLeft && bytesLeft
                ? std::min(written, static_cast<std::size_t>(std::clamp<std::int64_t>(
                                        (*mCutBytesLeft - *bytesLeft) / kUnit, 0, kChunk)))
                : written;
        mText.append(mCut, 0, length);
        mHasStalled = length == 0;
        mCut.clear();
    }
    if (!bytesLeft || *bytesLeft >= static_cast<std::int64_t>(kBufferBytes)) {
        mCut.assign(mBuffer.begin(), mBuffer.end());
        mCutBytesLeft = bytesLeft;
        return true;
    }
    // The last chunk is as long as the driver says.
    mText.append(mBuffer.begin(), mBuffer.begin() + std::clamp<std::int64_t>(*bytesLeft / kUnit, 0, kChunk));
    return false;
}

std::wstring ChunkedText::Text() const
{
    return mCut.empty() ? mText : mText + mCut.substr(0, LengthByEnd(mCut));
}

} // namespace duzo::jet
