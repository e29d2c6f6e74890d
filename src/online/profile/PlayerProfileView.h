// A player's face, name, rating and flag. Every widget is optional, so the same view serves a full card and a
// lone avatar.
#pragma once

#include <string>

#include "engine/draw/Image.h"
#include "ui/widgets/GameText.h"

namespace torvik {

struct PlayerProfileData {
    std::string dpId;
    std::string Name;
    int Elo = 0;
    std::string Country;
};

namespace GameNakama {

class PlayerProfileView final : public Component {
public:
    struct View {
        Ref<Image> profileImage;
        Ref<GameText> playerName;
        Ref<GameText> playerElo;
        Ref<Image> playerFlagImage;
    };

    explicit PlayerProfileView(View view) : view_(std::move(view)) {}

    void SetProfile(const PlayerProfileData& data);
    void SetProfileName(const std::string& name);
    void SetProfileElo(int elo);
    void SetProfileCountry(const std::string& country);
    // Bots have faces of their own.
    void SetProfileImage(const std::string& dpId, bool isBot);
    // Shows the player's own avatar, and follows its changes.
    void SetForSelf();

private:
    void ShowOwnImage(const std::string& dpId) { SetProfileImage(dpId, false); }

    View view_;
};

}  // namespace GameNakama

using GameNakama::PlayerProfileView;

// Keeps a card showing the player as they are now.
class PlayerProfileController final : public Component {
public:
    explicit PlayerProfileController(Ref<PlayerProfileView> view) : view_(std::move(view)) {}

private:
    void OnStarted() override;
    void Fill();
    void UpdateElo();

    Ref<PlayerProfileView> view_;
};

}  // namespace torvik
