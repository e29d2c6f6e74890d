/*
 * Lists the texts and the tappable buttons found among a Projection's entries. A text needs an
 * enabled, not fully transparent label with some visible area. A button must also win a hit test
 * at one of several sampled pixels, which leaves out one that is covered at all of them.
 */
#include "engine/Inspector.h"

#include "engine/draw/Label.h"
#include "engine/input/Button.h"
#include "engine/scene/Projection.h"

namespace torvik::Inspector {
namespace {

// The centre if it is free; else a button may still show at a side of what covers it.
std::optional<Vec2> FindReachablePoint(const Projection& screen, const Projection::Entry& entry) {
    const Rect visible = entry.VisiblePixels();
    if (visible.IsEmpty()) return std::nullopt;
    // Up to 15 points, beginning at the centre. For a visible area from (100, 200) to (300, 240)
    // the first is (200, 220) and the second (130, 220). The outermost rows find a button of which
    // only a thin strip shows.
    for (const float y : {0.5F, 0.15F, 0.85F, 0.03F, 0.97F}) {
        for (const float x : {0.5F, 0.15F, 0.85F}) {
            const Vec2 point = visible.min + visible.Size() * Vec2{x, y};
            // Rounded before the test, so that the pixel returned is the very one that was tested.
            const Vec2 pixel{std::round(point.x), std::round(point.y)};
            if (screen.Hit(pixel) == entry.node) return pixel;
        }
    }
    return std::nullopt;
}

std::vector<Sighting> TextsOn(const Projection& screen) {
    std::vector<Sighting> texts;
    for (const auto& entry : screen.Entries()) {
        const auto label = entry.node->Get<Label>();
        if (!label || !label->IsEnabled() || label->GetColor().a <= 0 || entry.VisiblePixels().IsEmpty())
            continue;
        if (auto text = label->PlainText(); !text.empty())
            texts.push_back({std::move(text), entry.VisiblePixels().Center()});
    }
    return texts;
}

std::vector<Sighting> ButtonsOn(const Projection& screen) {
    std::vector<Sighting> buttons;
    for (const auto& entry : screen.Entries()) {
        const auto button = entry.node->Get<Button>();
        // These checks come before the search, which may cost 15 hit tests for each button.
        if (!button || !button->IsActiveAndEnabled() || !button->IsInteractable()) continue;
        if (const auto pixel = FindReachablePoint(screen, entry))
            buttons.push_back({entry.node->Name(), *pixel});
    }
    return buttons;
}

}  // namespace

std::vector<Sighting> VisibleTexts() {
    return TextsOn(Projection());
}

std::vector<Sighting> ReachableButtons() {
    return ButtonsOn(Projection());
}

Survey SurveyScreen() {
    // Shared by both lists, so they describe the same moment.
    const Projection screen;
    return {.texts = TextsOn(screen), .buttons = ButtonsOn(screen)};
}

}  // namespace torvik::Inspector
