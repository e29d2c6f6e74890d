/*
 * Decodes and encodes UTF-8 one character at a time. Next does the decoding and checking; Length
 * and Prefix step through it, so they agree with it on where characters end.
 */
#include "support/Utf8.h"

#include <array>
#include <bit>

namespace torvik::utf8 {

char32_t Next(std::string_view text, std::size_t& at) {
    constexpr char32_t kReplacement = 0xFFFD;
    constexpr std::array<char32_t, 5> kSmallestOfLength{0, 0, 0x80, 0x800, 0x10000};

    const auto lead = static_cast<unsigned char>(text[at++]);
    // The leading one bits give the length: 0xE2 is 11100010, so three bytes. None means ASCII,
    // and one is a continuation byte with no lead.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0) return lead;
    if (length == 1 || length > 4 || at + length - 1 > text.size()) return kReplacement;

    char32_t character = lead & (0x7FU >> length);
    for (const char byte : text.substr(at, length - 1)) {
        if ((byte & 0xC0) != 0x80) return kReplacement;
        character = character << 6 | static_cast<char32_t>(byte & 0x3F);
    }
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    // An overlong form such as C0 80 decodes to 0, below the 0x80 that two bytes must reach, and
    // is refused.
    if (character < kSmallestOfLength[length] || character > 0x10FFFF || isSurrogate) return kReplacement;
    at += length - 1;
    return character;
}

std::string Encode(char32_t character) {
    if (character < 0x80) return {static_cast<char>(character)};
    const int trailing = character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    // For U+20AC two bytes trail: 0xFF80 >> 2 ends in 0xE0, the top bits add 2, and the cast keeps
    // the low byte, 0xE2.
    std::string bytes(1, static_cast<char>((0xFF80U >> trailing) | (character >> (6 * trailing))));
    for (int i = trailing - 1; i >= 0; --i)
        bytes += static_cast<char>(0x80U | ((character >> (6 * i)) & 0x3FU));
    return bytes;
}

std::size_t Length(std::string_view text) {
    std::size_t length = 0;
    for (std::size_t at = 0; at < text.size(); ++length) Next(text, at);
    return length;
}

std::string_view Prefix(std::string_view text, std::size_t characters) {
    std::size_t at = 0;
    for (; characters > 0 && at < text.size(); --characters) Next(text, at);
    return text.substr(0, at);
}

}  // namespace torvik::utf8
