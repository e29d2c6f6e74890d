// The pot of a battle: both players' entry fees, with a coin at each side.
#pragma once

#include <functional>

#include "ui/effects/AnimationHelper.h"
#include "ui/widgets/GameText.h"

namespace torvik {

class EntryFeeAnimation final : public IAnimationHelper {
public:
    struct View {
        std::function<Node&(Node& parent)> coinTemplate;
        Ref<Node> playerSpawnPos;
        Ref<Node> opponentSpawnPos;
        Ref<Node> container;
        Ref<GameText> feesText;
    };
    explicit EntryFeeAnimation(View view) : view_(std::move(view)) {}

    void ListenComplete(Action listener) override { onComplete_.Resubscribe(std::move(listener)); }
    // `fee` is one player's.
    void ShowAnim(int fee, Action onComplete);
    // Answers with the player's coin and the opponent's.
    std::pair<Ref<Node>, Ref<Node>> SpawnCoins();
    void UpdateFeesText() { view_.feesText->SetText(2LL * feeAmount_); }

private:
    Task<> StartAnimation();

    View view_;
    Event<> onComplete_;
    int feeAmount_ = 0;
};

}  // namespace torvik
