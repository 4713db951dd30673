#include "pdf/Strings.h"

#include <QString>

#include <string_view>

namespace duzo::pdf {
namespace {

// Outside these 32 codes Windows-1252 and Unicode agree.
constexpr unsigned kFirstSpecialCode = 0x80;
constexpr std::u16string_view kSpecialCharacters{u"€\0‚ƒ„…†‡ˆ‰Š‹Œ\0Ž\0\0‘’“”•–—˜™š›œ\0žŸ", 32};

bool IsSpecialCode(unsigned code)
{
    return code >= kFirstSpecialCode && code < kFirstSpecialCode + kSpecialCharacters.size();
}

char CodeOf(char16_t character)
{
    if (character <= 0xFF && !IsSpecialCode(character))
        return char(character);
    const auto position = kSpecialCharacters.find(character);
    return position == kSpecialCharacters.npos ? '?' : char(kFirstSpecialCode + position);
}

bool IsPlainInName(char byte)
{
    return byte > ' ' && byte <= '~' && std::string_view("()<>[]{}/%#").find(byte) == std::string_view::npos;
}

} // namespace

QChar FromWindows1252(unsigned char code)
{
    return IsSpecialCode(code) ? kSpecialCharacters[code - kFirstSpecialCode] : char16_t(code);
}

QByteArray ToWindows1252(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    bool afterHighSurrogate = false;
    for (const QChar character : text) {
        if (!(afterHighSurrogate && character.isLowSurrogate()))
            bytes += CodeOf(character.unicode());
        afterHighSurrogate = character.isHighSurrogate();
    }
    return bytes;
}

QByteArray PdfString(QByteArrayView bytes)
{
    QByteArray string;
    string.reserve(bytes.size() + 2);
    string += '(';
    for (const char byte : bytes) {
        if (byte == '\\' || byte == '(' || byte == ')')
            string += '\\';
        string += byte;
    }
    string += ')';
    return string;
}

QByteArray PdfString(QStringView text)
{
    return PdfString(ToWindows1252(text));
}

QByteArray PdfName(QStringView name)
{
    QByteArray escaped = "/";
    for (const char byte : name.toUtf8()) {
        if (IsPlainInName(byte))
            escaped += byte;
        else
            escaped += '#' + QByteArray(1, byte).toHex().toUpper();
    }
    return escaped;
}

} // namespace duzo::pdf
