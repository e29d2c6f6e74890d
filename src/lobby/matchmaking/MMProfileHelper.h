// One side's card in the matchmaking scene: who they are, how strong, and what they stake.
#pragma once

#include <optional>
#include <string>

#include "engine/draw/Image.h"
#include "ui/widgets/GameText.h"

namespace torvik {

class MMProfileHelper final : public Component {
public:
    struct View {
        Ref<GameText> profileName;
        Ref<GameText> trophyCount;
        Ref<GameText> battleFeeAmount;
        Ref<GameText> eloText;
        Ref<Image> profileImage;
        Ref<Image> countryFlagImage;
        Ref<Node> trophySection;
        Ref<Node> scoreSection;
        // The name and what stands by it, and the portrait.
        Ref<Node> profileSection;
        Ref<Node> oldProfileSection;
        Ref<Node> battleFeeSection;
    };

    struct Profile {
        std::string name;
        Sprite image;
        int trophyCount = 0;
        int battleFeeAmount = 0;
        int elo = 0;
        std::string country;
    };

    explicit MMProfileHelper(View view) : view_(std::move(view)) {}

    // An empty name, picture or country leaves that as it was.
    void SetOpponentProfile(const Profile& profile) const;

    void Activate() const { SetShown(true); }
    void Deactivate() const { SetShown(false); }
    void TurnOnOldProfileSection() const { view_.oldProfileSection->SetActive(true); }
    void TurnOffOldProfileSection() const { view_.oldProfileSection->SetActive(false); }
    void ShowScoreSection() const;
    void HideScoreSection() const { view_.scoreSection->SetOpacity(0); }
    void ShowBattleFeeSection() const { view_.battleFeeSection->SetActive(true); }
    void HideBattleFeeSection() const { view_.battleFeeSection->SetActive(false); }
    void HideTrophySection() const { view_.trophySection->SetActive(false); }
    void HideEloText() const { view_.eloText->GetNode().SetActive(false); }
    // Hidden while it is not known.
    void ShowElo(std::optional<int> elo) const;
    void HideFlag() const { view_.countryFlagImage->GetNode().SetActive(false); }

private:
    void SetShown(bool isShown) const;

    View view_;
};

}  // namespace torvik
