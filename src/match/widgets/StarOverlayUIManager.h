// Where the match reports each side's answer. The player's mark swells over the board and flies up to its
// row; the opponent's only appears in its own.
#pragma once

#include <array>

#include "match/widgets/IngameProfileManager.h"

namespace torvik {

class StarOverlayUIManager final : public Component {
public:
    struct View {
        // The large marks, in the order of FeedbackTypes.
        std::array<Ref<Node>, 3> overlays;
        Ref<IngameProfileManager> goProfileForPlayer;
        Ref<IngameProfileManager> goProfileForOpponent;
    };

    explicit StarOverlayUIManager(View view) : view_(std::move(view)) {}

    void ShowPuzzle(int puzzleIndex, int puzzleCount);
    void ShowForPlayer(FeedbackTypes type, int puzzleIndex, bool playAnim = true);
    void ShowForOpponent(FeedbackTypes type, int puzzleIndex, bool playAnim = true);
    void ShowGoPositiveForPlayer(int puzzleIndex, bool playAnim = true) {
        ShowForPlayer(FeedbackTypes::Star, puzzleIndex, playAnim);
    }
    void ShowGoNegativeForPlayer(int puzzleIndex, bool playAnim = true) {
        ShowForPlayer(FeedbackTypes::Cross, puzzleIndex, playAnim);
    }
    void ShowGoTimeOutForPlayer(int puzzleIndex, bool playAnim = true) {
        ShowForPlayer(FeedbackTypes::TimeOut, puzzleIndex, playAnim);
    }
    void ShowGoPositiveForOpponent(int puzzleIndex, bool playAnim = true) {
        ShowForOpponent(FeedbackTypes::Star, puzzleIndex, playAnim);
    }
    void ShowGoNegativeForOpponent(int puzzleIndex, bool playAnim = true) {
        ShowForOpponent(FeedbackTypes::Cross, puzzleIndex, playAnim);
    }
    void ShowGoTimeOutForOpponent(int puzzleIndex, bool playAnim = true) {
        ShowForOpponent(FeedbackTypes::TimeOut, puzzleIndex, playAnim);
    }
    void RevertLastFeedback(int puzzleIndex);
    void RevertLastFeedbackOpp(int puzzleIndex);

private:
    void OnCreated() override { HideOverlays(); }
    void HideOverlays();
    void AnimateToHUD(Node& overlay);

    View view_;
};

}  // namespace torvik
