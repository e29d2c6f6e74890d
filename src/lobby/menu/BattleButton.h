// What the Play button says of the next battle: its entry fee and what a win pays.
#pragma once

#include "ui/widgets/GameText.h"

namespace torvik {

class BattleButton final : public Component {
public:
    struct View {
        Ref<GameText> entryFeeText;
        // Both optional.
        Ref<GameText> rewardText;
        Ref<GameText> rewardTrophies;
        bool autoUpdateFee = false;
    };

    explicit BattleButton(View view) : view_(std::move(view)) {}

    void SetBattleFee();
    void UpdateValues(int entryFee, int reward, int trophies);

private:
    void OnStarted() override;
    void ShowFee(int fee);

    View view_;
};

}  // namespace torvik
