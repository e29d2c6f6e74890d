// Runs the scene between the lobby and every battle. It finds the opponent (a friend in a room, the scripted
// one of the first battles, a live player, or a bot when nobody comes), shows both sides, takes the entry fee
// and loads the battle. What it shows is in MMSceneControllerCards.cpp.
#pragma once

#include <string>

#include "lobby/matchmaking/MMAnimationHelper.h"
#include "lobby/matchmaking/MMProfileHelper.h"
#include "ui/widgets/GameButton.h"

namespace torvik {

class MIlestoneBadgeView;

class MMSceneController final : public Component {
public:
    struct View {
        Ref<MMProfileHelper> opponentPanel;
        Ref<MMProfileHelper> playerPanel;
        Ref<MIlestoneBadgeView> milestoneBadgeView;
        Ref<MMAnimationHelper> animationHelper;
        // What stands in the opponent's place during a search, and during the wait in a room.
        Ref<Node> loadingPanel;
        Ref<Node> oldLoadingPanel;
        Ref<Node> headerBorder;
        Ref<GameText> pvpMatchMakingWaitTimeText;
        Ref<GameText> tipText;

        Ref<Node> rewardSection;
        Ref<Node> rewardsPanel;
        Ref<GameText> rewardTrohpyText;

        Ref<Node> friendlySection;
        Ref<GameButton> friendlyCancelButton;
        Ref<GameText> friendlyHardnessText;
        Ref<GameText> friendlyMatchTimeRemainingText;

        // The scene's own flourishes.
        Action playReveal;
        Action closeDoors;
    };

    explicit MMSceneController(View view) : view_(std::move(view)) {}

private:
    void OnStarted() override;
    void OnDestroyed() override;

    void Initialize();
    void SetupPlayerProfile() const;
    void SetupOpponentProfile() const;
    void ShowLiveOpponentElo() const;
    void ShowLoadingAnimation() const;
    void OnOpponentFound() const;
    void ShowTip() const;

    void ResumeRoom();
    Task<> Search();
    Task<> WaitForRealOpponent();
    Task<> FallBackToBot(float hesitation);
    Task<> FetchBotBattle();
    Task<> StartFriendlyMatchFlow(std::string difficulty);
    Task<> WaitForFriend();
    void OnPvpOpponentFound();

    Task<> DoMatchMakingAnimationFlow();
    Task<> DoFakeMatchMakingAnimationFlow();
    Task<> Introduce(float searchSeconds);
    Task<bool> WaitForBattle();
    Task<> EnterBattle();

    void CancelFriendlyMatch();
    void OnInternetLost();

    View view_;
    bool isMatchMakingDone_ = false;
    bool holdsTicket_ = false;
    Routine botBattleFetch_;
    bool hasBotBattle_ = false;
};

}  // namespace torvik
