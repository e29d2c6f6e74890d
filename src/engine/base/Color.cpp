/*
 * Looks the text up as an exact lower-case name first, then reads it as hexadecimal after a '#';
 * anything else gives nullopt.
 */
#include "engine/base/Color.h"

#include <array>
#include <charconv>
#include <utility>

namespace torvik {

std::optional<Color> Color::Parse(std::string_view text) {
    constexpr std::array<std::pair<std::string_view, std::uint32_t>, 10> kNames{{
        {"black", 0x000000},
        {"blue", 0x0000FF},
        {"cyan", 0x00FFFF},
        {"green", 0x00FF00},
        {"grey", 0x808080},
        {"magenta", 0xFF00FF},
        {"orange", 0xFF8000},
        {"red", 0xFF0000},
        {"white", 0xFFFFFF},
        {"yellow", 0xFFFF00},
    }};
    for (const auto& [name, rgb] : kNames) {
        if (text == name) return Hex(rgb);
    }

    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hexadecimal digit, so "#12x456" ends short
    // and is refused.
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
    // "#ff800080" leaves 0xFF8000 after the shift, and its last byte gives alpha 128/255.
    return text.size() == 7 ? Hex(value) : Hex(value >> 8, static_cast<float>(value & 0xFF) / 255);
}

}  // namespace torvik
