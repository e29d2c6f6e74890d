/*
 * Finds typefaces through fontconfig and splits text into runs that one typeface can set. Shape
 * walks through the characters, lets Choose pick a face for each and appends a run whenever the
 * face changes; Width remembers the widths that come out of it. Characters that the usual fonts
 * lack go to Fallback, which keeps its answers for each weight. The typefaces themselves live in
 * opened_, from which nothing is erased, so plain pointers to them stay valid as long as the Fonts
 * object.
 */
#include "platform/desktop/raster/Fonts.h"

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>

#include <stdexcept>

#include "support/Utf8.h"

namespace torvik::desktop {
namespace {

constexpr std::size_t kMostRememberedWidths = 8192;
constexpr char32_t kShowAsEmoji = 0xFE0F;
constexpr char32_t kKeycap = 0x20E3;
constexpr char32_t kFirstPictograph = 0x1F000;

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

// Joiners, selectors and tags belong with the character before them.
bool Clings(char32_t c) {
    return c == 0x200C || c == 0x200D || c == kKeycap || (c >= 0xFE00 && c <= kShowAsEmoji) ||
           (c >= 0xE0020 && c <= 0xE007F);
}

char32_t Peek(std::string_view text, std::size_t at) {
    // Takes the position by value, so the caller's does not move. The 0 at the end of the text
    // matches no selector.
    return at < text.size() ? utf8::Next(text, at) : 0;
}

const FcChar8* ToFontconfig(const char* text) {
    return reinterpret_cast<const FcChar8*>(text);
}

bool IsOfFamily(const FcPattern* font, const char* family) {
    // A font can list several family names, such as translated ones, so each is compared until
    // fontconfig runs out.
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (FcStrCmpIgnoreCase(name, ToFontconfig(family)) == 0) return true;
    }
    return false;
}

}  // namespace

struct Fonts::Query {
    const char* family;
    int weight = FC_WEIGHT_REGULAR;
    // When given, any family that has the character will do.
    char32_t character = 0;

    Pattern ToPattern() const {
        Pattern pattern(FcPatternCreate(), FcPatternDestroy);
        FcPatternAddString(pattern.get(), FC_FAMILY, ToFontconfig(family));
        FcPatternAddInteger(pattern.get(), FC_WEIGHT, weight);
        if (character != 0) {
            FcCharSet* wanted = FcCharSetCreate();
            FcCharSetAddChar(wanted, character);
            FcPatternAddCharSet(pattern.get(), FC_CHARSET, wanted);
            // The pattern holds its own reference to the set, so this gives up only ours.
            FcCharSetDestroy(wanted);
        }
        // FcFontMatch expects a pattern whose unset properties have been filled in.
        FcDefaultSubstitute(pattern.get());
        return pattern;
    }
};

Fonts::Fonts() : config_(FcInitLoadConfigAndFonts(), FcConfigDestroy) {
    if (!config_) throw std::runtime_error("No fonts can be found. Install the package fontconfig.");
    // Require throws instead of returning nothing, so once construction succeeds the other methods
    // can use letters, emojis_ and symbols_ without a null check.
    For(FontWeight::Medium).letters = &Require({"M PLUS 2", FC_WEIGHT_MEDIUM}, "fonts-mplus");
    For(FontWeight::ExtraBold).letters = &Require({"M PLUS 2", FC_WEIGHT_EXTRABOLD}, "fonts-mplus");
    emojis_ = &Require({"Noto Color Emoji"}, "fonts-noto-color-emoji");
    symbols_ = &Require({"Noto Sans Symbols2"}, "fonts-noto-core");
}

float Fonts::Width(std::string_view text, FontWeight weight) {
    auto& widths = For(weight).widths;
    if (widths.size() >= kMostRememberedWidths) widths.clear();
    // Shape may add to the fallbacks of this weight but never to its widths, so the entry stays
    // valid across the call.
    const auto [entry, isNew] = widths.try_emplace(std::string(text));
    if (isNew) entry->second = Shape(text, weight).width;
    return entry->second;
}

ShapedLine Fonts::Shape(std::string_view text, FontWeight weight) {
    ShapedLine line;
    const Typeface* face = nullptr;
    std::size_t start = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t here = at;
        const char32_t character = utf8::Next(text, at);
        // A selector or joiner stays in the run of the character before it. At the very start of
        // the text there is no such run, and it is chosen for like any other character.
        if (face && Clings(character)) continue;
        const char32_t next = Peek(text, at);
        // A space stays between its words, so that those written from the right keep their order.
        if (character == ' ' && face != emojis_ && face == &Choose(next, 0, weight)) continue;
        const Typeface* chosen = &Choose(character, next, weight);
        if (face && chosen != face) {
            // The run ends before the current character, hence `here`: `at` has already moved past
            // it.
            face->Append(text.substr(start, here - start), line);
            start = here;
        }
        face = chosen;
    }
    if (face) face->Append(text.substr(start), line);
    return line;
}

const Typeface& Fonts::SymbolsFor(char32_t character) {
    if (symbols_->Has(character)) return *symbols_;
    const Typeface& letters = Letters(FontWeight::ExtraBold);
    return letters.Has(character) ? letters : Fallback(character, FontWeight::ExtraBold);
}

const Typeface* Fonts::Find(const Query& query) {
    FcResult result{};
    const Pattern font(FcFontMatch(config_.get(), query.ToPattern().get(), &result), FcPatternDestroy);
    FcChar8* file = nullptr;
    if (!font || FcPatternGetString(font.get(), FC_FILE, 0, &file) != FcResultMatch) return nullptr;
    // Fontconfig answers with its nearest font even when the family is not installed, so a named
    // family must be checked. When a character is asked for, the family is just a preference, and
    // Fallback checks the character.
    if (query.character == 0 && !IsOfFamily(font.get(), query.family)) return nullptr;
    int index = 0;
    FcPatternGetInteger(font.get(), FC_INDEX, 0, &index);
    // The string belongs to the pattern, which is destroyed on return.
    const std::string path = reinterpret_cast<const char*>(file);
    // One file can hold several faces, so the index is part of the key. A face already open is
    // reused, and a std::map does not move its entries when others are added.
    return &opened_.try_emplace({path, index}, path, index).first->second;
}

const Typeface& Fonts::Require(const Query& query, std::string_view package) {
    if (const Typeface* face = Find(query)) return *face;
    throw std::runtime_error(
        fmt::format("The font \"{}\" is missing. Install the package {}.", query.family, package));
}

const Typeface& Fonts::Choose(char32_t character, char32_t next, FontWeight weight) {
    // A plain "1" is set in the letter face, but "1" followed by U+20E3 or U+FE0F becomes an emoji
    // if the emoji font has it.
    const bool asksForEmoji = next == kShowAsEmoji || next == kKeycap || character >= kFirstPictograph;
    if (asksForEmoji && emojis_->Has(character)) return *emojis_;
    // Comes before the letter face, so that the pieces share one font even if the letters include
    // some of them.
    if (IsChessPiece(character)) return *symbols_;
    if (character < ' ' || Letters(weight).Has(character)) return Letters(weight);
    return emojis_->Has(character) ? *emojis_ : Fallback(character, weight);
}

const Typeface& Fonts::Fallback(char32_t character, FontWeight weight) {
    Weight& set = For(weight);
    // A new entry is null, which means not yet looked up. Writing through this reference fills the
    // cache, and nothing below adds to the map while it is in use.
    const Typeface*& chosen = set.fallbackOf[character];
    if (chosen) return *chosen;
    // Asking fontconfig takes a millisecond, and one answer usually serves the whole script.
    for (const Typeface* face : set.fallbacks) {
        if (face->Has(character)) return *(chosen = face);
    }
    const Typeface* found =
        Find({"Noto Sans", weight == FontWeight::Medium ? FC_WEIGHT_MEDIUM : FC_WEIGHT_BOLD, character});
    // The nearest font may still lack the character. The letter face is then remembered, so
    // fontconfig is not asked again for a character that nothing can show.
    chosen = found && found->Has(character) ? set.fallbacks.emplace_back(found) : set.letters;
    return *chosen;
}

}  // namespace torvik::desktop
