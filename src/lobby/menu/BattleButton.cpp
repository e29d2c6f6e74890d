/*
 * Writes the entry fee, coin reward and trophy reward onto the button. With autoUpdateFee the
 * button fetches its own fee at start; otherwise its owner pushes all the values through
 * UpdateValues.
 */
#include "lobby/menu/BattleButton.h"

#include "core/DI.h"
#include "economy/EconomyManager.h"

namespace torvik {

void BattleButton::OnStarted() {
    if (view_.autoUpdateFee) SetBattleFee();
}

void BattleButton::SetBattleFee() {
    ShowFee(DI::di().economyManager->GetBattleFee());
}

void BattleButton::UpdateValues(int entryFee, int reward, int trophies) {
    ShowFee(entryFee);
    if (view_.rewardText) view_.rewardText->SetText(reward);
    if (!view_.rewardTrophies) return;
    view_.rewardTrophies->SetText(trophies);
    // Hides the parent node, so whatever sits beside the number goes with it when there are no
    // trophies to win.
    view_.rewardTrophies->GetNode().Parent()->SetActive(trophies > 0);
}

void BattleButton::ShowFee(int fee) {
    view_.entryFeeText->SetText(fee > 0 ? std::to_string(fee) : "Free");
}

}  // namespace torvik
