// The screen after a battle. It presents the result step by step, and leads on: to the next battle, to the
// lobby, or into a rematch. Any button cuts the presentation short. The sources are laid out by those duties:
// ResultScreenView.cpp, ResultScreenButtons.cpp, ResultScreenRematch.cpp.
#pragma once

#include <string>
#include <vector>

#include "economy/wallet/MatchResultData.h"
#include "engine/input/Button.h"
#include "ui/widgets/GameText.h"

namespace torvik {

class Badge;
class DisplayView;
class FTUEFunction;
class MiniProgressionView;
class ResultRewardView;
class TrophyFlyVFX;
struct RelayRematchRequest;
struct RelayRematchResponse;
namespace GameNakama {
class PlayerProfileView;
}
namespace Solutions {
class SolutionsManager;
}

class ResultScreenView final : public Component {
public:
    struct View {
        Ref<GameNakama::PlayerProfileView> opponent;
        Ref<Image> opponentFlag;
        Ref<Node> playerBadge;
        Ref<Badge> opponentBadge;

        Ref<DisplayView> battleReportView;
        Ref<DisplayView> matchStatsView;
        Ref<ResultRewardView> rewardView;
        Ref<MiniProgressionView> miniProgressionView;
        Ref<TrophyFlyVFX> trophyFlyVFX;
        Ref<Node> confettiParticles;
        Ref<FTUEFunction> battleFtue;

        Ref<Solutions::SolutionsManager> solutionsManager;
        // Offers the review. Its own buttons hide it, which the presentation waits for.
        Ref<Node> solutionPopup;

        Ref<Node> watchAdButtonParent;
        Ref<Button> watchAdButton;
        // Takes the ad button's place once the reward is claimed.
        Ref<Node> adDisabledButton;
        std::vector<Ref<GameText>> adRewardTexts;

        Ref<Button> homeButton;
        // Continue on its own.
        Ref<Node> playButton;
        // After a friendly battle.
        Ref<Button> RematchButton;
        // After any other, in a group with a Continue of its own.
        Ref<Button> pvpRematchButton;
        Ref<Node> pvpRematchGroup;
        Ref<Node> opponentBusyBanner;
        // Keeps a double tap on the rematch button off the Continue that takes its place.
        Ref<Node> touchBlocker;
        // Makes Continue lead to the lobby.
        bool milestoneUnlockAvailable = false;
    };

    explicit ResultScreenView(View view) : view_(std::move(view)) {}

    // For the scene's buttons.
    void OnContinue();
    void OnHomeButton();
    void OnPlayerProfileClicked();
    // After an ad that was offered towards the entry fee.
    static void OnOOCInteractionFinish(bool isSuccess);

private:
    void OnCreated() override;
    void OnStarted() override;
    MatchStatsData::Outcome Outcome() const { return resultData_.Stats->MatchOutcome; }

    Task<> ResultSceneFlow();
    Task<> EarlyBattleFlow();
    Task<> RegularFlow();
    Task<> OfferSolutions(bool reportsPrompt);
    void DisplayResult();
    void SetupProfiles() const;
    void DisplayBattleReport() const;
    void DisplayMatchStats() const;
    void DisplayRewards() const;
    void AskForReviewOnce() const;

    void OnButtonClicked(bool disablePopup);
    static bool RefusesWhileOffline();
    bool CheckEntryFee();
    static void CheckForBoosterBalance(const Action& onComplete);
    void LoadNextNodeAfterBattle() const;
    static void AnalyticsForButtonClick(const std::string& uiName);

    void SetUpAdOffer();
    bool ShouldAdButtonBeEnabled() const;
    void SetAdRewardCost() const;
    void OnWatchAdClicked();
    void ShowClaimRewardPopup(bool status);
    void DisableRewardButton() const;

    void SetUpRematchButtons();
    void PVPRematch();
    void OnRematchClicked();
    void AskAndWait();
    void OnRematchRequestReceived(const RelayRematchRequest& request);
    bool RefusesUnseen() const;
    void OnRematchResponseReceived(const RelayRematchResponse& response);
    void OnSolutionShown() const;
    static void SendRematchRequest();
    static void DenyRematchRequest();
    static void AcceptRematch();
    void RejectRematch(bool doVisualChanges = true) const;
    static void ShowRequestSentToaster();
    void WithdrawRematchButton() const;
    static float getRematchRemainTime();
    Task<> LoadRematch();
    static void AnalyticsLoadMatchMaking();
    Task<> ShowRematchRejectedBanner();
    Task<> setTouchBlockerInActive();

    View view_;
    MatchResultData resultData_;
    Routine flow_;
    Routine banner_;
    Routine joining_;
    bool isRematchPossible_ = true;
    // A request of the player's, or one put to the player, waits for the server's answer.
    bool isAnswerAwaited_ = false;
};

}  // namespace torvik
