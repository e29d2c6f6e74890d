/*
 * Turns a Tone into the boxes of the theme and a piece's letter into a glyph. Flat takes the
 * gradient from kShades, and Raised and Rimmed build on it.
 */
#include "scenes/kit/Theme.h"

#include <array>
#include <string_view>

#include "support/Utf8.h"

namespace torvik::scenes {
namespace {

struct Shades {
    std::uint32_t top;
    std::uint32_t bottom;
    std::uint32_t lip;
};

// In the order of Tone.
constexpr std::array<Shades, 6> kShades{{
    {0x86E24A, 0x43BB12, 0x2A840B},
    {0x5DB6FF, 0x2B7BEA, 0x1A4FA6},
    {0xFFD84A, 0xF99F1C, 0xBA660A},
    {0xFF8378, 0xE8404A, 0xA3212F},
    {0xC08BFF, 0x8548E8, 0x562AA6},
    {0xC3CBE0, 0x8793B5, 0x566083},
}};

const Shades& ShadesOf(Tone tone) {
    // A Tone without a row makes at() throw, so a new one needs its shades at the same position.
    return kShades.at(static_cast<std::size_t>(tone));
}

}  // namespace

Box surface::Flat(Tone tone, float radius) {
    return {
        .top = Color::Hex(ShadesOf(tone).top), .bottom = Color::Hex(ShadesOf(tone).bottom), .radius = radius};
}

Box surface::Raised(Tone tone, float radius) {
    Box box = Flat(tone, radius);
    // AddBlank and AddButton pad by this lip, so content stays centred when it changes.
    box.lip = 12;
    box.lipColor = Color::Hex(ShadesOf(tone).lip);
    box.gloss = 0.24F;
    return box;
}

Box surface::Rimmed(Tone tone, float rim) {
    Box box = Flat(tone, Box::kRound);
    box.border = rim;
    box.borderColor = kWhite;
    return box;
}

Box surface::Plaque(float radius, float rim) {
    return {
        .top = kNight.top, .bottom = kNight.bottom, .radius = radius, .border = rim, .borderColor = kWhite};
}

Sprite icon::ChessPiece(char letter) {
    constexpr std::string_view kLetters = "KQRBNPkqrbnp";
    constexpr char32_t kFilledKing = U'♚';
    const std::size_t index = kLetters.find(letter);
    if (index == std::string_view::npos) return {};
    // The filled chessmen follow one another in Unicode from king to pawn, in the order of
    // kLetters. For 'n' the index is 10, so 10 % 6 = 4 steps past the king gives the knight, and
    // 10 >= 6 makes it dark. White uses the filled shapes too, in a light colour.
    const std::string glyph = utf8::Encode(kFilledKing + static_cast<char32_t>(index % 6));
    if (index < 6) return Glyph{glyph, Color::Hex(0xFFFAF0), palette::kInk};
    return Glyph{glyph, Color::Hex(0x232B4D), Color::Hex(0xD3DCF5)};
}

}  // namespace torvik::scenes
