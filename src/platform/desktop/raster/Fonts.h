// The game's typefaces, found through fontconfig. Text is set in M PLUS 2; emoji and the scripts it lacks
// come from whichever installed font has them.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/draw/DrawList.h"
#include "platform/desktop/raster/Typeface.h"

struct _FcConfig;

namespace torvik::desktop {

constexpr bool IsChessPiece(char32_t character) {
    return character >= U'♔' && character <= U'♟';
}

class Fonts final : public TextMeasurer {
public:
    // Throws, naming the package to install, when one of the game's own fonts is missing.
    Fonts();

    float Width(std::string_view text, FontWeight weight) override;
    ShapedLine Shape(std::string_view text, FontWeight weight);

    const Typeface& Letters(FontWeight weight) const { return *For(weight).letters; }
    const Typeface& Emojis() const { return *emojis_; }
    // The symbol font, or another when it lacks the character.
    const Typeface& SymbolsFor(char32_t character);

private:
    struct Query;
    struct Weight {
        const Typeface* letters = nullptr;
        std::vector<const Typeface*> fallbacks;
        std::unordered_map<char32_t, const Typeface*> fallbackOf;
        std::unordered_map<std::string, float> widths;
    };

    Weight& For(FontWeight weight) { return weights_.at(static_cast<std::size_t>(weight)); }
    const Weight& For(FontWeight weight) const { return weights_.at(static_cast<std::size_t>(weight)); }
    const Typeface* Find(const Query& query);
    const Typeface& Require(const Query& query, std::string_view package);
    const Typeface& Choose(char32_t character, char32_t next, FontWeight weight);
    const Typeface& Fallback(char32_t character, FontWeight weight);

    std::unique_ptr<_FcConfig, void (*)(_FcConfig*)> config_;
    std::map<std::pair<std::string, int>, Typeface> opened_;
    std::array<Weight, 2> weights_;
    const Typeface* emojis_ = nullptr;
    const Typeface* symbols_ = nullptr;
};

}  // namespace torvik::desktop
