#pragma once

#include <compare>
#include <cstdint>
#include <functional>

namespace duzo {

/// The key of a row. Each table has a type of its own, so one cannot be passed for another.
/// A default key names no row: it is what NULL reads as, and what "a new record" is passed as.
template <class Tag>
class Key {
public:
    constexpr Key() = default;
    constexpr explicit Key(std::int64_t number) : mNumber(number) {}

    constexpr std::int64_t Number() const { return mNumber; }

    /// Whether the key can name a row. Stored links of 0 and -1 cannot.
    constexpr explicit operator bool() const { return mNumber > 0; }

    constexpr auto operator<=>(const Key&) const = default;

private:
    std::int64_t mNumber = 0;
};

template <class T>
inline constexpr bool kIsKey = false;
template <class Tag>
inline constexpr bool kIsKey<Key<Tag>> = true;

} // namespace duzo

template <class Tag>
struct std::hash<duzo::Key<Tag>> {
    std::size_t operator()(duzo::Key<Tag> key) const { return std::hash<std::int64_t>{}(key.Number()); }
};
