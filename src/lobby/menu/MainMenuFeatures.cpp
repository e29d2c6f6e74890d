// The lobby's entry sequence, and its ways into the other features.
#include "core/Constants.h"
#include "core/DI.h"
#include "core/EventsModel.h"
#include "core/analytics/EventData.h"
#include "core/sound/Sounds.h"
#include "economy/EconomyManager.h"
#include "economy/daily/DailyRewardSystem.h"
#include "engine/scene/Scenes.h"
#include "lobby/ladder/MilestoneController.h"
#include "lobby/menu/MainMenuScene.h"
#include "lobby/progression/widgets/ProgressionViewController.h"
#include "lobby/tutorial/LobbyFTUEHelper.h"
#include "online/leagues/LeaderBoardReward.h"
#include "ui/effects/PointerAnimationHelper.h"

namespace torvik::Ondrix {

// The coin and gift buttons are wired before the sequence runs, so they respond while it is still
// waiting. The routine is kept because IsSettled asks whether it has ended.
void MainMenuScene::StartEntrySequence() {
    EventsModel::HUD_CLICK_COINBUTTON.Subscribe(this, &MainMenuScene::ActivateIAPStore);
    view_.dailyRewardButton->onClick.Subscribe(this, &MainMenuScene::OpenDailyRewards);
    entrySequence_ = Run(TriggerFeatures());
}

// Each feature is triggered and then polled until it is no longer busy, so two of them don't fight
// for the screen. The order of the steps is the order in which the player sees them.
Task<> MainMenuScene::TriggerFeatures() {
    view_.progressionView->Trigger();
    co_await While([this] { return view_.progressionView->isBusy(); });

    // Tabs stay blocked from here until UnBlockNav near the end, or the player could leave the
    // panel that the next features open over.
    view_.navigatorBar->BlockNav();
    view_.iapStrategyManager->Trigger();
    co_await While([this] { return view_.iapStrategyManager->isBusy(); });

    co_await WaitForMilestones();
    co_await WaitForMilestones();

    if (AreDailyRewardsDue()) {
        co_await Seconds(1);
        TriggerDailyRewards();
    } else {
        // Also before the first match: a block left by the steps above would otherwise stay for good.
        BlockUserInteraction(false);
    }
    // Passes at once when no boxes were due. Otherwise DailyRewardFlow has already marked the
    // system busy, and this holds until it is done.
    co_await While([this] { return view_.dailyRewardSystem->isBusy(); });

    view_.leaderBoardReward->Trigger();
    InsistPlayerForCoins();
    view_.navigatorBar->UnBlockNav();
    OndrixUtils::PlaySoundFX("bg_loop", true);
    RunFTUE();
}

// The leaderboard reward is asked separately because the sequence triggers it without waiting, so
// it can outlast the routine.
bool MainMenuScene::IsSettled() const {
    return !entrySequence_.IsRunning() && !view_.leaderBoardReward->isBusy() && !battleStart_.IsRunning();
}

Task<> MainMenuScene::WaitForMilestones() {
    if (view_.progressionView->isBusy()) BlockUserInteraction(true);
    co_await While([this] { return view_.milestoneSystem->isBusy(); });
}

void MainMenuScene::InsistPlayerForCoins() {
    if (!DI::di().economyManager->CheckEnoughCoinForBattle()) view_.buyInsistPointer->StartShowing();
}

void MainMenuScene::RunFTUE() {
    view_.ftueHelper->Trigger();
}

void MainMenuScene::OpenPlayerProfile() {
    AnalyticsEventBuilders::Build_UI_CLICK_Event("profile_button", "lobby_screen").Send();
    Scenes::LoadAdditive(SceneNameConstants::selfProfile);
}

}  // namespace torvik::Ondrix
