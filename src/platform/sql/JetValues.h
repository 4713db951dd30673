#pragma once

// The values of a Jet file as its readers give them, put into the program's forms. Free of Qt and of ODBC, as
// the 32-bit reader program builds it too, and every road to a Jet file reads its moments through it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace duzo::jet {

/// A moment as a reader writes it ("2004-03-05", "2004-03-05 15:07:00", "2004-03-05 15:07:00.600", or
/// mdbtools' "2004-03-05 24:00:00" for a moment that it rounded up to the next midnight), in the one form
/// "2004-03-05 15:07:00", rounded to the nearest second as Access shows it, and to 9999-12-31 23:59:59 at
/// most. Nothing for any other text: a reader passes that on as it is, for the row to be judged by what it is
/// taken into, rather than refusing the whole file for one mistyped moment.
std::optional<std::wstring> RoundedMoment(std::wstring_view text);

/// A text that a driver gives in chunks, each into a buffer of kChunk units and a closing NUL.
class ChunkedText {
public:
    static constexpr std::size_t kChunk = 4096;
    static constexpr std::size_t kBufferBytes = sizeof(wchar_t) * (kChunk + 1);

    /// The buffer for the next chunk, filled with a unit that is no character.
    wchar_t* Buffer();

    /// Takes the chunk that the driver has put into the buffer, with what it said of the length in bytes of
    /// what was left of the text before it: nothing where it could not tell. True when more is to come.
    bool Take(std::optional<std::int64_t> bytesLeft);

    /// True when the chunk before the last one taken held nothing: a driver that goes on so never ends.
    bool HasStalled() const { return mHasStalled; }

    /// The text, once the driver has given all of it.
    std::wstring Text() const;

private:
    std::array<wchar_t, kChunk + 1> mBuffer{};
    std::wstring mText;
    /// A cut chunk whose length comes clear only with the next, and what was left before it.
    std::wstring mCut;
    std::optional<std::int64_t> mCutBytesLeft;
    bool mHasStalled = false;
};

} // namespace duzo::jet
