// The lobby, the hub between battles. It owns the Play button, and on each visit gives the screen to one
// feature after another. The sources are laid out by duty: MainMenuScene.cpp, MainMenuFeatures.cpp and
// MainMenuStore.cpp.
#pragma once

#include <vector>

#include "economy/offers/IAPStrategyManager.h"
#include "economy/rewards/SettlingLobby.h"
#include "engine/input/Button.h"
#include "lobby/menu/LobbyNavigator.h"
#include "ui/widgets/GameText.h"

namespace torvik {

class BattleButton;
class DailyRewardSystem;
class LeaderBoardReward;
class LobbyFTUEHelper;
class MilestoneController;
class PointerAnimationHelper;
class ProgressionViewController;
class UIElement;
class UIPanel;

namespace Ondrix {

class MainMenuScene final : public SettlingLobby {
public:
    struct View {
        Ref<Button> btPlayButton;
        Ref<Node> goLoadingScreen;
        Ref<BattleButton> battleButton;
        // The panel that holds Play, and what covers the screen while that is hidden.
        Ref<UIElement> battlePanel;
        Ref<Node> touchBlocker;
        // Leaves only Play to a player who has not fought yet.
        Ref<Node> selectiveTouchBlocker;
        Ref<PointerAnimationHelper> buyInsistPointer;
        Ref<LobbyNavigator> navigatorBar;
        std::vector<Ref<GameText>> lobbyAdRewardTexts;
        Ref<UIPanel> iapStore;
        Ref<UIPanel> dailyReward;
        Ref<Button> dailyRewardButton;

        // The features, in the order in which they get the screen.
        Ref<ProgressionViewController> progressionView;
        Ref<IAPStrategyManager> iapStrategyManager;
        Ref<MilestoneController> milestoneSystem;
        Ref<DailyRewardSystem> dailyRewardSystem;
        Ref<LeaderBoardReward> leaderBoardReward;
        Ref<LobbyFTUEHelper> ftueHelper;
    };

    explicit MainMenuScene(View view) : view_(std::move(view)) {}

    void BlockUserInteraction(bool state);
    bool IsSettled() const override;

    // For the scene's buttons.
    void HideBattleButton();
    void ShowBattleButton();
    static void OnSagaMapButtonClicked();
    static void OpenPlayerProfile();
    static void ShowNewIapStore();
    void ShowIAPStore(bool activate);
    void OfferEntryFeeAd();
    static void OnAdRewardComplete(bool status);

private:
    void OnEnabled() override;
    void OnStarted() override;
    void OnDisabled() override;
    void WelcomeNewPlayer();
    void UpdateBattleButtonView();

    void OnPlayButtonClicked();
    bool CheckEntryFee();
    static void CheckBoosterBalance(const Action& onFlowFinish);
    static void OnPopupClosed();
    static void EntryFeeOOCAnalytics();
    void StartBattle();
    static Task<> WaitTillPlayerRegistersCoinSinkAndTHenStartMatch();

    void StartEntrySequence();
    Task<> TriggerFeatures();
    Task<> WaitForMilestones();
    void InsistPlayerForCoins();
    void RunFTUE();

    void UpdateLobbyAdText() const;
    static void ActivateIAPStore();
    static void IAPStoreAnalytics();
    bool AreDailyRewardsDue() const;
    void TriggerDailyRewards();
    void ShowDailyRewards();
    Task<> DailyRewardFlow();
    void OpenDailyRewards();
    void OnDailyRewardClosed();

    View view_;
    Routine battleStart_;
    Routine entrySequence_;
    Routine storeOpening_;
    bool dailyRewardTriggered_ = false;
};

}  // namespace Ondrix

using Ondrix::MainMenuScene;

}  // namespace torvik
