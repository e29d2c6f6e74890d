/*
 * Small colour helpers for interface nodes.
 */
#include "ui/effects/UIColorEffects.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "support/Log.h"

namespace torvik::UIUtils::UIColorEffects {

void DoFadeAlpha(int targetValue, Node& targetUI, float duration) {
    // The target is a whole number, so a fade ends at 0 or 1 and never between.
    tween::Fade(targetUI, static_cast<float>(targetValue), duration);
}

Color HexToRGB(std::string_view hex) {
    while (hex.starts_with('#')) hex.remove_prefix(1);
    // "##FF8800" is cut to six digits and parsed with one sign. The length test refuses other
    // forms that the parser might accept.
    if (const auto color = Color::Parse("#" + std::string(hex)); color && hex.size() == 6) return *color;
    Log::Error("Invalid hex color code. Hex code should be 6 characters long.");
    return kBlack;
}

}  // namespace torvik::UIUtils::UIColorEffects
