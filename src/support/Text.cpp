/*
 * Works on UTF-8 text: white space is found by decoding whole characters with utf8::Next, while
 * splitting and changing case go byte by byte. Trim only narrows the view it was given; the others
 * return strings of their own.
 */
#include "support/Text.h"

#include "support/Utf8.h"

namespace torvik::text {
namespace {

// Expects a decoded character, not a byte: 0xA0 is a space as a character but also the second byte
// of "à" (C3 A0).
bool IsWhiteSpace(char32_t character) {
    constexpr std::u32string_view kOthers = U" \x85\xA0\x1680\x2028\x2029\x202F\x205F\x3000";
    return (character >= U'\t' && character <= U'\r') || (character >= 0x2000 && character <= 0x200A) ||
           kOthers.find(character) != std::u32string_view::npos;
}

bool ContinuesACharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    while (!text.empty()) {
        std::size_t at = 0;
        if (!IsWhiteSpace(utf8::Next(text, at))) break;
        text.remove_prefix(at);
    }
    while (!text.empty()) {
        // Next reads forwards only, so the start of the last character is found by stepping back
        // over continuation bytes.
        std::size_t last = text.size() - 1;
        while (last > 0 && ContinuesACharacter(text[last])) --last;
        std::size_t at = last;
        // A character that ends before the text does has stray bytes after it: in "a", space, 0x80
        // nothing is cut.
        if (!IsWhiteSpace(utf8::Next(text, at)) || at != text.size()) break;
        text = text.substr(0, last);
    }
    return text;
}

std::string WithoutBlanks(std::string_view text) {
    std::string kept;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = at;
        if (!IsWhiteSpace(utf8::Next(text, at))) kept.append(text.substr(start, at - start));
    }
    return kept;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    while (true) {
        const std::size_t end = text.find(separator);
        pieces.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) return pieces;
        // A separator at the very end leaves an empty view, which the next round adds as the last
        // piece: "a," gives "a" and "".
        text.remove_prefix(end + 1);
    }
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    }
    return lower;
}

std::string ToUpper(std::string_view text) {
    std::string upper(text);
    for (char& letter : upper) {
        if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    }
    return upper;
}

}  // namespace torvik::text
