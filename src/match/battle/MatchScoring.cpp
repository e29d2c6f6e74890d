// The points of each puzzle, and the end of the battle: its verdict, the saved progress and the result.
#include <fmt/format.h>

#include "core/Constants.h"
#include "core/DI.h"
#include "core/EventsModel.h"
#include "core/config/FeatureSwitchManager.h"
#include "core/results/UnfinishedBattle.h"
#include "core/saving/ProgressSaver.h"
#include "core/sound/Sounds.h"
#include "economy/EconomyManager.h"
#include "economy/wallet/BattleTrophies.h"
#include "economy/wallet/MatchResultData.h"
#include "engine/draw/Label.h"
#include "match/battle/TorvikMatchManager.h"
#include "match/journey/JourneyProgress.h"
#include "match/journey/script/JourneyKeys.h"
#include "match/rules/Solution.h"
#include "match/timers/CountdownTimerManager.h"
#include "match/widgets/ScoreProgressUIElement.h"
#include "support/Json.h"
#include "support/Log.h"

namespace torvik {
namespace {

// An outcome other than a win or a loss becomes a draw, so a new value added to Outcome would
// silently land there too.
TorvikMatchEndState EndStateOf(MatchStatsData::Outcome outcome) {
    switch (outcome) {
        case MatchStatsData::Outcome::PLAYER_WON: return TorvikMatchEndState::PlayerWon;
        case MatchStatsData::Outcome::PLAYER_LOST: return TorvikMatchEndState::PlayerLost;
        default: return TorvikMatchEndState::Draw;
    }
}

// The journey branches here: the current activity names one next node for each result. A state
// that is not a result, such as NotEnded or SuspendedDueToTechnicalIssues, leads to the lobby node
// instead.
std::string getNextNodeBasedOnResult(TorvikMatchEndState state) {
    const PropertyCollection battle = OndrixUtils::confActCurrentActivity();
    switch (state) {
        case TorvikMatchEndState::PlayerWon: return battle.Text(JourneyKeys::NextNodeOnWin);
        case TorvikMatchEndState::PlayerLost: return battle.Text(JourneyKeys::NextNodeOnLoss);
        case TorvikMatchEndState::Draw: return battle.Text(JourneyKeys::NextNodeOnDraw);
        default: return OndrixUtils::Journey().lobbyNode.NodeName();
    }
}

}  // namespace

Task<> TorvikMatchManager::DepleteCountdownForScores() {
    // Without a timer there are no clocks to run down, so the scores simply count up over 1 second
    // each.
    const bool hasNoTimer = CurrentBattleNumber() == FeatureSwitches().noTimerMatch;
    const float playerSeconds = hasNoTimer ? 1 : PlayerCountdown().DepleteCountdown();
    const float opponentSeconds = hasNoTimer ? 1 : OpponentCountdown().DepleteCountdown();
    const float longest = std::max(playerSeconds, opponentSeconds);
    // With 2 seconds for the player and 3 for the opponent, longest is 3 and both scores start
    // after the same offset. If both clocks give 0, the offset is dropped as well and there is no
    // pause before the new scores.
    const float offset = longest > 0 ? DelayConstants::delayBeforeCountdownDeletion : 0;
    view_.player.score->SetScore(tally_.Scores().intCurrentPlayerMatchScore(), playerSeconds, offset);
    view_.opponent.score->SetScore(tally_.Scores().intCurrentOpponentMatchScore(), opponentSeconds, offset);
    // Waits for the slower side, so that a caller awaiting this goes on only when both scores have
    // had their time.
    co_await Seconds(offset + longest);
    Log::Info("DepleteCountdownForScores :: Score updated = True");
}

// Judges the scores once and returns the verdict, so the header, the sound, the stored outcome and
// the end state in TorvikMatchOver all agree.
Verdict TorvikMatchManager::ShowVerdict() {
    const MatchStatsData& stats = tally_.Stats();
    const Verdict verdict = JudgeBattle(stats.PlayerScore, stats.OpponentScore);
    view_.goMatchResultHeader->SetText(std::string(verdict.header));
    view_.goMatchResult->SetText(std::string(verdict.text));
    view_.verdict->SetActive(true);
    return verdict;
}

void TorvikMatchManager::TorvikMatchOver() {
    // Also stops the looping wait sound, which would otherwise play on under the verdict's sound.
    view_.opponentSide->DisableOpponentThinkingBanner();
    for (const auto& node : view_.arrGoHideAtTorvikMatchOver) node->SetActive(false);
    MatchStatsData& stats = tally_.Stats();
    Log::Info(fmt::format("TorvikMatchOver :: Player Score: {} :: Opponent Score: {}", stats.PlayerScore,
                          stats.OpponentScore));
    const Verdict verdict = ShowVerdict();
    OndrixUtils::PlaySoundFX(verdict.sound);
    // Stored before GenerateResultData runs, because the reward and the trophies are both worked
    // out from this field and not from the verdict.
    stats.MatchOutcome = verdict.outcome;
    torvikMatchEndState_ = EndStateOf(verdict.outcome);

    OndrixUtils::AddXPPointsForMatch(torvikMatchEndState_);
    ++OndrixUtils::Journey().MatchCount;
    stats.battleNumber = DI::di().progressSaver->MatchCount();
    OndrixUtils::SaveProgressExceptNode();
    // The node is saved apart from the rest of the progress, since it depends on the result: a
    // win, a loss and a draw can each lead elsewhere.
    OndrixUtils::SaveProgressNode(getNextNodeBasedOnResult(torvikMatchEndState_));
    analytics_.SendMatchEndEvent(intTotalQuestionsPlayed_, torvikMatchEndState_);

    const MatchResultData result = GenerateResultData();
    // The trophy change is known only once the rewards have been worked out, so it is filled in
    // here, before the result is logged and raised to the listeners.
    stats.trophyDelta = result.Rewards.economy.trophy;
    Log::Info("GenerateResultData :: " + DumpJson(Json(result)));
    EventsModel::ON_BATTLE_END.Raise(result);
    MatchAnalytics::SendMatchResultEvents(result);
    MatchAnalytics::updateAnalyticsProgressSaver();
}

MatchResultData TorvikMatchManager::GenerateResultData() const {
    const int battleNumber = DI::di().progressSaver->MatchCount();
    BaseCombinedEconomyModel rewards = DI::di().economyManager->GetBattleReward(tally_.Stats().MatchOutcome);
    // Replaces whatever trophy value the economy's reward came with; the trophies depend on the
    // outcome and the battle number.
    rewards.economy.trophy = BattleTrophies(tally_.Stats().MatchOutcome, battleNumber);
    // The side settles after the trophies are in place and before the rewards are copied into the
    // result.
    Side().Settle(rewards);
    return {.Report = tally_.Scores().battleReport(),
            .Stats = tally_.SharedStats(),
            .Rewards = rewards,
            .battleNumber = battleNumber,
            .opp = view_.opponentSide->Details(),
            .matchId = tally_.MatchId()};
}

}  // namespace torvik
