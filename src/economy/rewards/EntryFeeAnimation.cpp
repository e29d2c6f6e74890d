/*
 * Shows the pot as twice one player's fee, so a fee of 50 reads 100, and tells the listener one
 * frame after ShowAnim.
 */
#include "economy/rewards/EntryFeeAnimation.h"

namespace torvik {

void EntryFeeAnimation::ShowAnim(int fee, Action onComplete) {
    // Listener and fee are stored first, because StartAnimation uses both when it resumes.
    ListenComplete(std::move(onComplete));
    feeAmount_ = fee;
    Run(StartAnimation());
}

Task<> EntryFeeAnimation::StartAnimation() {
    co_await NextFrame();
    UpdateFeesText();
    onComplete_.Raise();
}

std::pair<Ref<Node>, Ref<Node>> EntryFeeAnimation::SpawnCoins() {
    const auto spawn = [this](const Node& place) -> Node& {
        return view_.coinTemplate(*view_.container).SetWorldPosition(place.WorldPosition());
    };
    return {spawn(*view_.playerSpawnPos), spawn(*view_.opponentSpawnPos)};
}

}  // namespace torvik
