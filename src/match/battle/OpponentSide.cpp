/*
 * Turns the opponent's answer events into marks, clock stops and a done flag for the current
 * puzzle. An answer is first weighed by the match's Rival, which may hold it back or drop it, then
 * marked, and a final one closes the puzzle for the opponent until StartNewPuzzle reopens it. The
 * waiting banner runs as a routine of its own, and SetAnswer cancels both it and an answer still
 * being weighed. PlayFor has to come first, since the other steps reach the battle through match_.
 */
#include "match/battle/OpponentSide.h"

#include <fmt/format.h>

#include "core/EventsModel.h"
#include "core/MatchWideState.h"
#include "core/config/FeatureSwitchManager.h"
#include "core/sound/Sounds.h"
#include "engine/draw/Image.h"
#include "engine/draw/Label.h"
#include "match/battle/TorvikMatchManager.h"
#include "match/timers/CountdownTimerManager.h"
#include "match/widgets/StarOverlayUIManager.h"
#include "online/profile/FlagsManager.h"
#include "support/Log.h"

namespace torvik {
namespace {

constexpr auto kWaitingSound = "sfxWaitingForAnswer";
constexpr int kFirstBattleWithBanner = 3;

}  // namespace

void OpponentSide::PlayFor(TorvikMatchManager& match) {
    match_ = match;
    EventsModel::OPPONENT_ANSWER.Subscribe(this, &OpponentSide::OnOpponentAnswer);
    EventsModel::ON_OPP_USED_RETRY.Subscribe(this, &OpponentSide::RetryPuzzleForOpp);
    DisableOpponentThinkingBanner();
    SetupOpponentProfile();
}

OppDetails OpponentSide::Details() const {
    return match_->Opponent().Who();
}

void OpponentSide::SetupOpponentProfile() {
    const Rival::Looks shown = match_->Opponent().Shown();
    // An opponent without an arena leaves the badge index untouched.
    if (shown.arenaBadge) view_.badgeView.SetOpponentIndex(*shown.arenaBadge);
    view_.goOpponentProfilePic->SetSprite(shown.picture);
    view_.goOpponentProfileName->SetText(shown.name);
    view_.opponentFlag->SetSprite(FlagsManager::obj().GetSpriteForCountry(shown.flag));

    // Free matches hide both badges and the flag, after the profile has been filled in, so the
    // name and picture still show.
    if (FeatureSwitches().IsFreeMatch(CurrentBattleNumber())) {
        view_.badgeView.HidePlayerBadge();
        view_.badgeView.HideOpponentBadge();
        view_.opponentFlag->GetNode().SetActive(false);
    }
}

void OpponentSide::CopyProfileTo(Label& name, Image& picture) const {
    // Copies what is on screen rather than asking the Rival again, so the other card matches this
    // one.
    name.SetText(view_.goOpponentProfileName->Text());
    picture.SetSprite(view_.goOpponentProfilePic->GetSprite());
}

void OpponentSide::SetAnswer(bool isDone, bool isCorrect) {
    // Ends a routine still waiting in Weigh; its answer would otherwise arrive later and overwrite
    // the state set here.
    StopRoutines();
    boolIsBotDoneWithQuestion_ = isDone;
    boolIsBotLastAnswerCorrect_ = isCorrect;
    DisableOpponentThinkingBanner();
}

void OpponentSide::OnOpponentAnswer(bool isCorrect) {
    // Once the opponent is done, further answers are ignored, so a closed puzzle keeps its result.
    if (boolIsBotDoneWithQuestion_) return;
    Log::Info(fmt::format("OnOpponentAnswer :: Opponent Giving answer. isCorrect = {}", isCorrect));
    Run(OnOpponentAnswerRoutine(isCorrect));
}

Task<> OpponentSide::OnOpponentAnswerRoutine(bool isCorrect) {
    // An empty answer came too late: no mark is shown and no flag changes.
    if (const auto answer = co_await match_->Opponent().Weigh(isCorrect))
        Register(answer->isCorrect, answer->isFinal);
}

void OpponentSide::Register(bool isCorrect, bool isFinal) {
    boolIsBotLastAnswerCorrect_ = isCorrect;
    if (isCorrect) {
        view_.marks->ShowGoPositiveForOpponent(match_->intTotalQuestionsPlayed());
        // A right answer stops the clock even if it is not final, while a wrong one lets it run
        // on.
        view_.countdown->PauseCountdown();
    } else {
        view_.marks->ShowGoNegativeForOpponent(match_->intTotalQuestionsPlayed());
    }
    // After an answer that is not final the opponent stays open, so its next one is still taken. A
    // final wrong answer closes the puzzle just as a final right one does.
    if (isFinal) SetAnswer(true, isCorrect);
}

void OpponentSide::OnTimeUp() {
    // Closing first drops an answer still being weighed, so it cannot put its own mark over the
    // time-out.
    SetAnswer(true, false);
    view_.marks->ShowGoTimeOutForOpponent(match_->intTotalQuestionsPlayed());
}

void OpponentSide::RetryPuzzleForOpp() {
    // The bot may play on after an answer that counted; that mark stays.
    if (!boolIsBotDoneWithQuestion_) view_.marks->RevertLastFeedbackOpp(match_->intTotalQuestionsPlayed());
}

void OpponentSide::AnnounceWait() {
    // The second test keeps repeated calls from starting a second wait while one is running.
    if (!boolIsBotDoneWithQuestion_ && !banner_.IsRunning())
        banner_ = Run(WaitABitAndUpdateThinkingIndicator());
}

Task<> OpponentSide::WaitABitAndUpdateThinkingIndicator() {
    const auto log = [this](std::string_view step) {
        Log::Info(fmt::format("WaitABitAndUpdateThinkingIndicator :: {} :: {} :: {}", step,
                              match_->boolIsPlayerDoneWithQuestion(), boolIsBotDoneWithQuestion_));
    };
    log("Enter");
    if (view_.goOpponentThinking->IsActive()) {
        view_.goOpponentThinking->SetActive(false);
        co_return OndrixUtils::StopAllSoundFX();
    }
    co_await Seconds(1.2F);
    log("wait over");
    // The player may have reopened the puzzle during the 1.2 seconds, so this is asked again. The
    // opponent needs no second look, because its final answer goes through SetAnswer, which stops
    // this routine. Battle 2 stays silent; battle 3 is the first to show the banner.
    if (!match_->boolIsPlayerDoneWithQuestion() || CurrentBattleNumber() < kFirstBattleWithBanner) co_return;
    view_.goOpponentThinking->SetActive(true);
    OndrixUtils::PlaySoundFX(kWaitingSound, true);
}

void OpponentSide::DisableOpponentThinkingBanner() {
    // The routine is stopped before the banner is hidden, or a wait still running could show it
    // again afterwards.
    banner_.Stop();
    view_.goOpponentThinking->SetActive(false);
    OndrixUtils::StopSoundFX(kWaitingSound);
}

}  // namespace torvik
