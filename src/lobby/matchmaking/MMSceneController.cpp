/*
 * Carries a match from the search to the loading of the game scene, as a set of routines that can
 * be stopped together. OnStarted picks one route: resume a room, play the scripted search, or
 * start the matchmaker. A live opponent and the bot fallback can race, and isMatchMakingDone_
 * settles it: whoever sets it first runs the closing animation. That flow shows the opponent,
 * waits for the battle data, settles the fee, records the battle and only then closes the doors.
 * Cancelling or losing the connection stops the routines and returns to the lobby.
 */
#include "lobby/matchmaking/MMSceneController.h"

#include <fmt/format.h>

#include <cmath>

#include "core/Constants.h"
#include "core/DI.h"
#include "core/EventsModel.h"
#include "core/GameRuntimeData.h"
#include "core/analytics/EventData.h"
#include "core/config/FeatureSwitchManager.h"
#include "core/results/UnfinishedBattle.h"
#include "core/saving/ProgressSaver.h"
#include "core/sound/Sounds.h"
#include "economy/EconomyManager.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/scene/Scenes.h"
#include "match/journey/JourneyProgress.h"
#include "online/Sorry.h"
#include "online/battle/PVPBattleDataManager.h"
#include "online/battle/PVPEventsModel.h"
#include "online/battle/PVPGameManager.h"
#include "online/client/NakamaClient.h"
#include "online/profile/OpponentBotProfile.h"
#include "ui/effects/UIColorEffects.h"

namespace torvik {
namespace {

// How long the search for a scripted opponent or a bot is made to last.
constexpr float kMatchMakingTime = 3;
constexpr float kFriendlyMatchMakingWaitTime = 120;
constexpr float kLongestHesitation = 4;
constexpr float kSecondsToWaitForInit = 10;

PVPGameManager& Game() {
    return *DI::di().pvpGameManager;
}

// The bound itself is not past: with freeMatchesEnd at 5, battle 5 gives false and battle 6 gives
// true.
bool IsPastFreeMatches() {
    return CurrentBattleNumber() > FeatureSwitches().freeMatchesEnd;
}

// Bot battles cost something only while their switch is on. The scripted flow does not ask this
// and goes to TakeBattleFee directly.
bool TakesFee() {
    return Game().isPvPExact() || (Game().isPvB() && FeatureSwitches().botBattleFeeEnabled);
}

void RaiseAnalyticsEventsForBattleFee(int fee) {
    AnalyticsEventBuilders::BuildCurrencySunkForEconomy("match_entry_fee", "", "in_game", fee).Send();
}

// What was taken.
int TakeBattleFee() {
    const int fee = DI::di().economyManager->TakeBattleFee();
    // A negative result means nothing is reported and counts as 0, so -1 never reaches the battle
    // record. A fee of exactly 0 is still reported.
    if (fee >= 0) RaiseAnalyticsEventsForBattleFee(fee);
    return std::max(fee, 0);
}

// In the frame that takes the fee, so that a battle which the game closes on is paid for once, however
// often it starts again.
void NoteBattleUnderWay(int fee) {
    // The journey node is recorded only for battles that are not Nakama games; for the others it
    // stays empty.
    const bool isJourneyBattle = !Game().isNakamaGame();
    BattleUnderWay::Write(
        {.battleNumber = CurrentBattleNumber(),
         .fee = fee,
         .node = isJourneyBattle ? OndrixUtils::confActCurrentActivity().NodeName() : "",
         .opp = Game().isPvP() ? Game().OpponentDetails() : OndrixUtils::GetCurrentBotProfile().Details()});
}

void SendFirstMatchMakingAnalytics() {
    const ProgressSaver& progress = *DI::di().progressSaver;
    if (progress.IsFtueComplete() || !progress.IsFirstMatch()) return;
    AnalyticsEventBuilders::BuildMilestone("ftue", "match_making_screen_shown", 4).Send();
}

void OnMatchMakingFinished() {
    // The flag is cleared only here, as the battle is about to load. A first search that is
    // abandoned does not get this far, so this code leaves the next one counting as the first.
    if (ProgressSaver& progress = *DI::di().progressSaver; progress.IsFirstMatch()) {
        AnalyticsEventBuilders::BuildMilestone("ftue", "match_making_completed", 5).Send();
        progress.SetIsFirstMatch(false);
    }
    Scenes::Load(SceneNameConstants::sceneNameGame);
}

}  // namespace

void MMSceneController::OnStarted() {
    PVPEventsModel::OnOpponentFound.Resubscribe(this, &MMSceneController::OnPvpOpponentFound);
    EventsModel::ON_INTERNET_LOST.Resubscribe(this, &MMSceneController::OnInternetLost);
    PVPEventsModel::ON_BATTLE_INIT.Subscribe(this, [this](const BattleInit&) { ShowLiveOpponentElo(); });

    // Noted now because ResumeRoom clears the room id at its end.
    const bool hasRoom = !GameRuntimeData::friendlyRoomId().empty();
    // A battle that was cut short may have left its state behind.
    if (!hasRoom) Game().OnGameExit();
    // Has to come after the leftover state is dropped, since the loading panels depend on the
    // game's mode, and before any route starts, since it hides the friendly section that a room
    // shows again.
    Initialize();

    if (hasRoom) {
        ResumeRoom();
    } else if (FeatureSwitches().IsEarlyMatch(CurrentBattleNumber())) {
        Game().OnTutorialStart();
        Run(DoFakeMatchMakingAnimationFlow());
    } else {
        Run(Search());
    }
}

void MMSceneController::OnDestroyed() {
    OndrixUtils::StopSoundFX("sfxSearching");
    // StopMM is sent only while a search is still open. Once an opponent is found or the bot takes
    // over, the ticket is no longer this scene's to cancel. The client itself may already be gone.
    if (const Ref<NakamaClient> server = DI::di().nakamaClient; server && holdsTicket_) server->StopMM();
}

void MMSceneController::ResumeRoom() {
    if (GameRuntimeData::forcePVP()) {
        Game().isRematch = true;
        Game().JoinPVPResume();
        Run(WaitForRealOpponent());
    } else {
        Run(StartFriendlyMatchFlow(GameRuntimeData::friendlyMatchDifficulty()));
        Game().JoinFriendlyResume();
    }
    // Comes last because the branches above still read the stored room data. With the id cleared,
    // the next visit to this scene does not take the room route again.
    GameRuntimeData::ResetFriendlyMatchId();
}

Task<> MMSceneController::Search() {
    // Set before the wait, so that leaving the scene while the matchmaker is still starting also
    // stops it.
    holdsTicket_ = true;
    co_await DI::di().nakamaClient->StartMatchmaker();
    co_await WaitForRealOpponent();
}

// The search ends at a moment the player cannot foresee, before the countdown does.
Task<> MMSceneController::WaitForRealOpponent() {
    // With maxMMTime at 10 and a hesitation of 2.5, the count starts just under 14 and the search
    // gives up at 12.5 seconds, with 1 on display. A live opponent ends the loop sooner through
    // isMatchMakingDone_.
    const float hesitation = Random::Range(1, kLongestHesitation);
    const auto searchSeconds = static_cast<float>(FeatureSwitches().maxMMTime);
    for (float elapsed = 0; !isMatchMakingDone_;) {
        if (elapsed >= searchSeconds + hesitation) co_return co_await FallBackToBot(hesitation);
        elapsed += Time::Delta();
        view_.pvpMatchMakingWaitTimeText->SetText(
            static_cast<int>(searchSeconds + kLongestHesitation - elapsed));
        co_await NextFrame();
    }
}

Task<> MMSceneController::FallBackToBot(float hesitation) {
    DI::di().nakamaClient->StopMM();
    holdsTicket_ = false;
    Game().OnPvbStart();
    // The count has stopped, and would look stuck.
    UIColorEffects::DoFadeAlpha(0, view_.pvpMatchMakingWaitTimeText->GetNode(), 0.5F);
    // Started before the pause so that the fetch can use that time. DoMatchMakingAnimationFlow
    // waits for it later, in WaitForBattle.
    botBattleFetch_ = Run(FetchBotBattle());

    co_await Seconds(hesitation);
    // A live opponent may still be announced during the pause. In that case OnPvpOpponentFound has
    // set the flag and started the animation, and a second one must not run beside it.
    if (std::exchange(isMatchMakingDone_, true)) co_return;

    // A match that never produced an opponent may still have put its own battle in place.
    const bool wasInAMatch = Game().currentMatch.has_value();
    Game().SettleForBot();
    if (wasInAMatch) {
        // The first fetch is stopped before its replacement starts, so that hasBotBattle_ is
        // written by the new one.
        botBattleFetch_.Stop();
        botBattleFetch_ = Run(FetchBotBattle());
    }
    co_await DoMatchMakingAnimationFlow();
}

Task<> MMSceneController::FetchBotBattle() {
    // Kept in a member because the routine handle is only awaited, not asked for a result. It
    // means something only after botBattleFetch_ has finished.
    hasBotBattle_ = co_await Game().FetchBattleConfigForPvB();
}

Task<> MMSceneController::StartFriendlyMatchFlow(std::string difficulty) {
    // Puts the panel changes after the rest of ResumeRoom, including JoinFriendlyResume.
    co_await NextFrame();
    view_.friendlyCancelButton->GetNode().SetActive(true);
    view_.friendlyHardnessText->SetText(difficulty);
    view_.rewardSection->SetActive(false);
    view_.friendlySection->SetActive(true);
    co_await WaitForFriend();
}

Task<> MMSceneController::WaitForFriend() {
    for (float remaining = kFriendlyMatchMakingWaitTime; !isMatchMakingDone_;) {
        if (remaining < 0) co_return CancelFriendlyMatch();
        remaining -= Time::Delta();
        const auto seconds = static_cast<int>(remaining);
        // 75.4 seconds left shows as 01:15. A slight overshoot such as -0.01 is cut to 00:00, and
        // the next pass cancels.
        view_.friendlyMatchTimeRemainingText->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
        co_await NextFrame();
    }
    // Reached only when a friend was found; from then on the wait can no longer be called off with
    // the button.
    view_.friendlyCancelButton->GetNode().SetActive(false);
}

void MMSceneController::OnPvpOpponentFound() {
    // News that comes twice, or after the bot has been settled on, is dropped here.
    if (std::exchange(isMatchMakingDone_, true)) return;
    holdsTicket_ = false;
    // The search may have given up between the join and this news.
    if (!Game().isPvP()) Game().OnPvpStart();
    Run(DoMatchMakingAnimationFlow());
}

Task<> MMSceneController::Introduce(float searchSeconds) {
    SendFirstMatchMakingAnalytics();
    co_await Seconds(0.75F);
    ShowTip();
    co_await Seconds(searchSeconds);
    // The card is filled while the opponent's panel is still hidden; OnOpponentFound reveals it.
    SetupOpponentProfile();
}

Task<> MMSceneController::DoMatchMakingAnimationFlow() {
    // With the 0.75 seconds before the tip, a live opponent's card is filled after 1.25 seconds
    // and a bot's after 3.75.
    co_await Introduce(Game().isPvP() ? 0.5F : kMatchMakingTime);
    OnOpponentFound();
    co_await Seconds(1);
    if (IsPastFreeMatches() && !Game().isPvF()) co_await view_.animationHelper->DoAnimationFlow();

    if (!co_await WaitForBattle()) {
        // Despite its name this serves each kind of match that comes through here: it leaves the
        // match and goes back to the lobby, before any fee has been taken.
        CancelFriendlyMatch();
        co_return ShowSorry();
    }
    int fee = 0;
    if (TakesFee()) {
        fee = TakeBattleFee();
    } else {
        // So that a fee left over from an earlier battle is never given back for this one.
        DI::di().economyManager->OnBattleSuccess();
    }
    NoteBattleUnderWay(fee);
    co_await EnterBattle();
}

Task<> MMSceneController::DoFakeMatchMakingAnimationFlow() {
    // Set at the outset, so that an opponent announced during the scripted search is ignored by
    // OnPvpOpponentFound.
    isMatchMakingDone_ = true;
    co_await Introduce(kMatchMakingTime);
    co_await Seconds(1);
    OnOpponentFound();
    if (IsPastFreeMatches()) co_await view_.animationHelper->DoAnimationFlow();
    NoteBattleUnderWay(TakeBattleFee());
    co_await EnterBattle();
}

// Neither the fee nor the battle may come before the server has supplied the puzzles.
Task<bool> MMSceneController::WaitForBattle() {
    if (Game().isPvB()) {
        co_await botBattleFetch_;
        co_return hasBotBattle_;
    }
    const Ref<PVPBattleDataManager> battle = PVPBattleDataManager::instance();
    // The wait ends on INIT or after 10 seconds, whichever is first. The state is then read again,
    // so an INIT that arrives right at the deadline still counts.
    const double deadline = Time::Now() + kSecondsToWaitForInit;
    co_await Until([&] { return battle->isInitProcessed() || Time::Now() >= deadline; });
    co_return battle->isInitProcessed();
}

Task<> MMSceneController::EnterBattle() {
    OndrixUtils::PlaySoundFX("sfxSceneTransitionDoorClosing");
    view_.closeDoors();
    co_await Seconds(1.5F);
    OnMatchMakingFinished();
}

void MMSceneController::CancelFriendlyMatch() {
    Game().LeaveMatch();
    OnInternetLost();
}

void MMSceneController::OnInternetLost() {
    // Routines go first, so that no pending flow can take a fee or load the battle after the
    // player has been sent back.
    StopRoutines();
    for (const char* sound : {"sfxSearching", "sfxSceneTransitionDoorClosing", "sfxMatchFound"}) {
        OndrixUtils::StopSoundFX(sound);
    }
    Game().ExitToLobby();
}

}  // namespace torvik
