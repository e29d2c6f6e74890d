// The game's main loop. It waits for start-up, loads the journey script, and from then on executes one node
// each time a screen says where to go next. It also joins the friendly matches that links lead to, and takes
// in the battles that the game server puts together (PlayerJourneyBattles.cpp).
#pragma once

#include <string>

#include "match/journey/script/ScriptFwd.h"
#include "online/battle/BattleJourney.h"

namespace torvik {

class PlayerJourneyManager final : public BattleJourney {
public:
    struct View {
        // Each child holds one sound.
        Ref<Node> goSounds;
        Ref<Node> goSplashParent;
        Ref<Node> logoImage;
    };

    explicit PlayerJourneyManager(View view) : view_(std::move(view)) {}

    bool isReady() const override { return isReady_; }
    static std::string_view getDefaultNodesStr();
    // Loads the journey once start-up is over, or announces again that it is loaded.
    void CheckForDependenciesAndContinue();
    void ShowHideSplashImage(bool show) const;
    // Throws for a node that is missing or of a type that cannot be executed.
    void ExecuteTheNextPlayerJourneyActivity();
    void ProcessDeepLinks(const std::string& link);

    bool IsPlayable(const BattleConfig& config) const override;
    void FillJourneyNodesForNakamaGames(const BattleConfig& config) override;
    void GoToLobby() override;
    void RetryStartUp() override;

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnSceneChanged(const std::string& scene) const;

    void MakeReady();
    Task<> LoadJourney();
    void FadeOutSplash();
    void RespondToPlayerChoicesInsideActivityNodes(const PropertyCollection& nextNode);

    Task<> ProcessFriendlyMatchReceived(std::string roomId, std::string difficulty);
    Task<> ProcessFriendlyMatchSent();

    View view_;
    Routine loading_;
    bool isReady_ = false;
};

}  // namespace torvik
