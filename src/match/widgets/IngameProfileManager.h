// The row of marks under one side's name: a star, a cross or a clock for each puzzle played.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"

namespace torvik {

class Image;

namespace OndrixUtils {
enum class FeedbackTypes { Star, Cross, TimeOut };
}
using OndrixUtils::FeedbackTypes;

// One slot of the row.
struct ProfileStar {
    void ReadyForGame() const;
    void SetAlpha(float alpha) const;
    void Show(bool playAnim) const;
    void Hide() const;
    void ShowBackground(bool show) const;

    Ref<Node> slot;
    // Lights the slot of the puzzle in play.
    Ref<Image> backgroundImage;
    Ref<Image> image;
    Ref<Node> particleContainer;
};

class IngameProfileManager final : public Component {
public:
    struct View {
        bool boolIsPlayerProfile = true;
        std::vector<ProfileStar> arrStars;
        // In the order of FeedbackTypes.
        std::array<Sprite, 3> sprites;
    };

    explicit IngameProfileManager(View view) : view_(std::move(view)) {}

    // Shows a slot for each puzzle, and lights the current one.
    void ShowPuzzle(int index, int puzzleCount);
    // The mark pops in after the delay, unless another mark or a revert comes first. A puzzle beyond the last
    // slot gets none.
    void AddFeedback(int index, FeedbackTypes type, float delay);
    // Takes away the marks from this puzzle on.
    void RevetFeedBack(int index);

private:
    void OnCreated() override;
    void ShowSlots(int count);
    Task<> AddFeedbackAfterDelay(ProfileStar star, FeedbackTypes type, float delay);
    std::string_view playerId() const { return view_.boolIsPlayerProfile ? "PLAYER" : "OPP"; }

    View view_;
};

}  // namespace torvik
