#include "match/battle/OpponentSide.h"

#include <fmt/format.h>

#include "backend/protocol/Names.h"
#include "core/DI.h"
#include "core/EventsModel.h"
#include "core/MatchWideState.h"
#include "core/config/FeatureSwitchManager.h"
#include "core/sound/Sounds.h"
#include "economy/wallet/EloManager.h"
#include "engine/draw/Image.h"
#include "engine/draw/Label.h"
#include "match/battle/TorvikMatchManager.h"
#include "match/timers/CountdownTimerManager.h"
#include "match/widgets/StarOverlayUIManager.h"
#include "online/battle/PVPGameManager.h"
#include "online/client/NakamaClient.h"
#include "online/profile/DpOptionManager.h"
#include "online/profile/FlagsManager.h"
#include "online/profile/OpponentBotProfile.h"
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
    if (!match_->IsLive()) {
        const OpponentBotProfile bot = OndrixUtils::GetCurrentBotProfile();
        return {.username = bot.name, .dp = bot.name, .elo = bot.elo(), .trophy = bot.trophyCount};
    }
    const User account = DI::di().pvpGameManager->oppAccount.value_or(User{});
    const SelfMetaData& metadata = DI::di().nakamaClient->oppMetaData;
    return {.nakamaId = account.id,
            .username = backend::names::ToLower(account.username),
            .dp = metadata.profile.dp,
            .elo = EloManager::GetElo(metadata.economy.trophy),
            .trophy = metadata.economy.trophy};
}

void OpponentSide::SetupOpponentProfile() {
    OpponentBotProfile shown = OndrixUtils::GetCurrentBotProfile();
    if (match_->IsLive()) {
        const SelfMetaData& metadata = DI::di().nakamaClient->oppMetaData;
        shown = {.name = Details().username,
                 .dp = DI::di().dpOptionManager->config().GetDpSprite(metadata.profile.dp),
                 .flag = metadata.profile.country};
        const int arena = metadata.progress.arena;
        if (arena >= 0 && arena < std::numeric_limits<int>::max())
            view_.badgeView.SetOpponentIndex(arena + 1);
    }
    view_.goOpponentProfilePic->SetSprite(shown.dp);
    view_.goOpponentProfileName->SetText(shown.name);
    view_.opponentFlag->SetSprite(FlagsManager::obj().GetSpriteForCountry(shown.flag));

    if (FeatureSwitches().IsFreeMatch(CurrentBattleNumber())) {
        view_.badgeView.HidePlayerBadge();
        view_.badgeView.HideOpponentBadge();
        view_.opponentFlag->GetNode().SetActive(false);
    }
}

void OpponentSide::CopyProfileTo(Label& name, Image& picture) const {
    name.SetText(view_.goOpponentProfileName->Text());
    picture.SetSprite(view_.goOpponentProfilePic->GetSprite());
}

void OpponentSide::SetAnswer(bool isDone, bool isCorrect) {
    StopRoutines();
    boolIsBotDoneWithQuestion_ = isDone;
    boolIsBotLastAnswerCorrect_ = isCorrect;
    DisableOpponentThinkingBanner();
}

void OpponentSide::OnOpponentAnswer(bool isCorrect) {
    if (boolIsBotDoneWithQuestion_) return;
    Log::Info(fmt::format("OnOpponentAnswer :: Opponent Giving answer. isCorrect = {}", isCorrect));
    Run(match_->IsLive() ? OnOpponentAnswerRoutinePvp(isCorrect) : OnOpponentAnswerRoutine(isCorrect));
}

Task<> OpponentSide::OnOpponentAnswerRoutine(bool isCorrect) {
    const int battle = CurrentBattleNumber();
    // A beginner is never beaten to an answer, and never gets far ahead.
    if (FeatureSwitches().IsEarlyMatch(battle)) {
        if (!match_->boolIsPlayerDoneWithQuestion())
            Log::Info("OnOpponentAnswerCou :: Waiting for player to answer or time up");
        co_await NextFrame();
        co_await Until([this] {
            return match_->boolIsPlayerDoneWithQuestion() || match_->PlayerCountdown().isTimeUp();
        });
        if (view_.countdown->isTimeUp()) co_return;
        const bool playerLeads =
            OndrixUtils::Match().playerCorrectCount > OndrixUtils::Match().opponentCorrectCount;
        if (playerLeads && match_->boolIsPlayerDoneWithQuestion())
            isCorrect = match_->boolIsPlayerLastAnswerCorrect();
    }
    Log::Info(fmt::format("OnOpponentAnswerCou :: Opponent Giving answer. isCorrect = {}", isCorrect));
    Register(isCorrect, isCorrect || battle == FeatureSwitches().noTimerMatch);
}

Task<> OpponentSide::OnOpponentAnswerRoutinePvp(bool isCorrect) {
    co_await NextFrame();
    Log::Info(fmt::format("OnOpponentAnswerpVPCou :: Opponent Giving answer. isCorrect = {}", isCorrect));
    Register(isCorrect, isCorrect);
}

void OpponentSide::Register(bool isCorrect, bool isFinal) {
    boolIsBotLastAnswerCorrect_ = isCorrect;
    if (isCorrect) {
        view_.marks->ShowGoPositiveForOpponent(match_->intTotalQuestionsPlayed());
        view_.countdown->PauseCountdown();
    } else {
        view_.marks->ShowGoNegativeForOpponent(match_->intTotalQuestionsPlayed());
    }
    if (isFinal) SetAnswer(true, isCorrect);
}

void OpponentSide::OnTimeUp() {
    SetAnswer(true, false);
    view_.marks->ShowGoTimeOutForOpponent(match_->intTotalQuestionsPlayed());
}

void OpponentSide::RetryPuzzleForOpp() {
    // The bot may play on after an answer that counted; that mark stays.
    if (!boolIsBotDoneWithQuestion_) view_.marks->RevertLastFeedbackOpp(match_->intTotalQuestionsPlayed());
}

void OpponentSide::AnnounceWait() {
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
    if (!match_->boolIsPlayerDoneWithQuestion() || CurrentBattleNumber() < kFirstBattleWithBanner) co_return;
    view_.goOpponentThinking->SetActive(true);
    OndrixUtils::PlaySoundFX(kWaitingSound, true);
}

void OpponentSide::DisableOpponentThinkingBanner() {
    banner_.Stop();
    view_.goOpponentThinking->SetActive(false);
    OndrixUtils::StopSoundFX(kWaitingSound);
}

}  // namespace torvik
