// The lobby, the hub between battles. It owns the Play button, and on each visit gives the screen to one
// feature after another. The sources are laid out by those duties: MainMenuScene.cpp, MainMenuFeatures.cpp.
#pragma once

#include "engine/input/Button.h"
#include "lobby/menu/LobbyNavigator.h"
#include "ui/widgets/GameText.h"

namespace torvik {

class BattleButton;
class LeaderBoardReward;
class LobbyFTUEHelper;
class MilestoneController;
class PointerAnimationHelper;
class ProgressionViewController;
class UIElement;

namespace Ondrix {

class MainMenuScene final : public Component {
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

        // The features, in the order in which they get the screen.
        Ref<ProgressionViewController> progressionView;
        Ref<MilestoneController> milestoneSystem;
        Ref<LeaderBoardReward> leaderBoardReward;
        Ref<LobbyFTUEHelper> ftueHelper;
    };

    explicit MainMenuScene(View view) : view_(std::move(view)) {}

    void BlockUserInteraction(bool state);

    // For the scene's buttons.
    void HideBattleButton();
    void ShowBattleButton();
    static void OnSagaMapButtonClicked();
    static void OpenPlayerProfile();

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

    View view_;
    Routine battleStart_;
};

}  // namespace Ondrix

using Ondrix::MainMenuScene;

}  // namespace torvik
