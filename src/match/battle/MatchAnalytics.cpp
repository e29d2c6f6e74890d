/*
 * Builds the events of a battle, sends them, and keeps the saved counters in step with them. Each
 * event built through Event carries the match id and type, so both must be set before the first
 * one goes out. Booster uses gather in a shared tally during a puzzle; the puzzle's end event
 * reports them, after which they are added to the counters and the tally is emptied. The match end
 * event then reads its totals from those counters. Puzzle times run from OnPuzzleSetUp to
 * LogPuzzleOverEvent.
 */
#include "match/battle/MatchAnalytics.h"

#include <fmt/format.h>

#include "core/DI.h"
#include "core/analytics/AnalyticsProgressSaver.h"
#include "core/config/FeatureSwitchManager.h"
#include "core/saving/ProgressSaver.h"
#include "economy/EconomyManager.h"
#include "economy/wallet/MatchResultData.h"
#include "engine/base/Random.h"
#include "match/board/ChessPieces.h"
#include "match/journey/JourneyProgress.h"
#include "match/journey/script/JourneyKeys.h"
#include "match/rules/PuzzleGame.h"
#include "online/battle/PVPGameManager.h"
#include "platform/Platform.h"
#include "platform/device/Device.h"
#include "platform/services/Reporting.h"
#include "support/Json.h"
#include "support/Text.h"

namespace torvik {
namespace {

using AnalyticsUtils::TrackAttribution;

// In the order of TorvikMatchEndState.
constexpr std::array kResultNames{"abandoned", "won", "lost", "draw", "technical_issue", "not_ended"};

AnalyticsProgressSaver& Counters() {
    return *DI::di().analyticsProgressSaver;
}

// Fills the pattern of a random version 4 UUID: each x becomes a hex digit, y becomes 8, 9, a or
// b, and the 4 and the dashes stay. The two tests cannot clash, as no hex digit is a y.
std::string NewGuid() {
    std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& digit : guid) {
        if (digit == 'x') digit = "0123456789abcdef"[Random::Int(0, 16)];
        if (digit == 'y') digit = "89ab"[Random::Int(0, 4)];
    }
    return guid;
}

// Trims the ends, then drops commas, double quotes, braces and square brackets wherever they
// stand. Inner spaces stay, so \"[w, b]\" becomes \"w b\" and the fields of a FEN remain apart.
std::string CleanString(std::string_view text) {
    std::string clean(text::Trim(text));
    std::erase_if(clean,
                  [](char c) { return std::string_view(",\"}{[]").find(c) != std::string_view::npos; });
    return clean;
}

// The journey's version is part of the id, so a node of the same name in another version counts as
// another puzzle.
std::string PuzzleId(const PuzzleGame& game) {
    const PropertyCollection manifest = OndrixUtils::FindNode(NodeNames::Manifest);
    return DumpJson({{"journey_version", manifest.Text(JourneyKeys::PlayerJourneyVersion)},
                     {"puzzle_node", game.GetPuzzle().name}});
}

std::string getMovesListFormatted(const PuzzleGame& game) {
    Json moves = Json::object();
    // The size before the insertion is the key, so moves a and b give {\"0\": a, \"1\": b}, and no
    // moves give an empty object.
    for (const std::string& move : game.Moves()) moves[std::to_string(moves.size())] = move;
    return DumpJson(moves);
}

std::string Particulars(const PuzzleGame& game, float timeLimit) {
    const Puzzle& puzzle = game.GetPuzzle();
    // Without a board the state is empty, and the board size is then that of a default MatchState.
    const MatchState state = game.State().value_or(MatchState{});
    return DumpJson({{"bot_name", puzzle.bot},
                     {"puzzle_fen", CleanString(puzzle.startFen)},
                     {"moves_allowed", std::to_string(puzzle.moves)},
                     {"time_limit", fmt::to_string(timeLimit)},
                     {"board_size", fmt::format("{}x{}", state.intBoardHeight, state.intBoardWidth)},
                     {"color", OndrixUtils::GetColorFromFen(puzzle.startFen)},
                     {"moves_list", getMovesListFormatted(game)}});
}

// Being solved is tested first, so a puzzle solved with 0 seconds left is still a correct_move.
// Unsolved, 0 seconds left gives time_lost and 4 seconds left gives wrong_move.
std::string GetGameResultReasonForAnalytics(MatchAnalytics::PuzzleOutcome outcome) {
    return outcome.isSolved ? "correct_move" : outcome.secondsLeft <= 0 ? "time_lost" : "wrong_move";
}

// The value is used as a position in kResultNames, so a new end state needs its name at the same
// place there. A value past the table gives \"invalid\".
std::string getMatchResultStr(TorvikMatchEndState state) {
    const auto index = static_cast<std::size_t>(state);
    return index < kResultNames.size() ? kResultNames[index] : "invalid";
}

// Only some battle numbers have a token; the others send nothing.
void RaiseQueForSendMatchStartEvent(int battle) {
    TrackAttribution(fmt::format("match_start_{}", battle));
}

void UpdateAnalyticsForMatchEndEvent(int puzzleIndex) {
    Counters().SetChapterLevelCount(puzzleIndex + 1);
    Counters().SetCoinWallet(DI::di().progressSaver->Coins());
}

void UpdateAnalyticAfterMatchEndEvent() {
    // The level was set to the index plus one before the event, so after the puzzle at index 2 it
    // goes from 3 to 4.
    Counters().SetChapterLevelCount(Counters().ChapterLevelCount() + 1);
    // Taking the tally and emptying it in one step keeps a use from being added again after the
    // next puzzle.
    const AnalyticsUtils::BoosterUses uses = std::exchange(AnalyticsUtils::Uses(), {});
    Counters().SetHintsUsageCount(Counters().hintsUsageCount() + uses.hintsUsageCount);
    Counters().SetRetryUsageCount(Counters().retryUsageCount() + uses.retryUsageCount);
    Counters().SetExtraTimeUsageCount(Counters().extraTimeUsageCount() + uses.extraTimeUsageCount);
}

void SendCurrencyEvents(MatchStatsData::Outcome outcome, int coins, int trophies) {
    using enum MatchStatsData::Outcome;
    const std::string type = outcome == PLAYER_WON ? "won" : outcome == PLAYER_LOST ? "lost" : "draw";
    const auto sourced = [&](int c, int t) {
        AnalyticsEventBuilders::BuildCurrencySourced("match_end", type, "in_game", c, t).Send();
    };
    const auto sunk = [&](int c, int t) {
        AnalyticsEventBuilders::BuildCurrencySunkForEconomy("match_end", type, "in_game", c, t).Send();
    };
    if (outcome == PLAYER_WON) {
        sourced(coins, trophies);
    } else if (outcome == PLAYER_LOST) {
        if (coins > 0) sourced(coins, 0);
        sunk(coins, trophies);
    } else {
        // Gains and losses are split by sign: 5 coins and -2 trophies send a sourced event of 5
        // and 0, then a sunk event of 0 and -2. Two zeros still send one sourced event.
        if (coins >= 0 || trophies >= 0) sourced(std::max(coins, 0), std::max(trophies, 0));
        if (coins < 0 || trophies < 0) sunk(std::min(coins, 0), std::min(trophies, 0));
    }
}

}  // namespace

EventData MatchAnalytics::Event(std::string name) const {
    return {std::move(name), {{"match_id", strClientMatchId_}, {"match_type", matchType_}}};
}

void MatchAnalytics::initialiseAnalyticsProgressSaver(int puzzleIndex) {
    // Uses left over from before would otherwise be added to this battle's first puzzle.
    AnalyticsUtils::Uses() = {};
    Counters().SetHintsUsageCount(0);
    Counters().SetRetryUsageCount(0);
    Counters().SetChapterCount(CurrentBattleNumber());
    Counters().SetChapterLevelCount(puzzleIndex + 1);
}

void MatchAnalytics::SendMatchStartEvent(int puzzleIndex, std::optional<std::string> refereesId) {
    // Must come before the event below, which reads the id through Event.
    strClientMatchId_ = refereesId ? std::move(*refereesId) : "c_tk_matchid_" + NewGuid();
    const Platform& platform = Platform::Current();
    platform.attribution->AddCallbackParameter("custom_user_id ",
                                               text::ToLower(platform.device->uniqueIdentifier));

    RaiseQueForSendMatchStartEvent(CurrentBattleNumber());
    // The level holds the index while the event is sent and one more afterwards: for the first
    // puzzle, 0 and then 1.
    Counters().SetChapterLevelCount(puzzleIndex);
    Event("match_start")
        .Add("current_chapter", CurrentBattleNumber())
        .Add("current_chapter_level", puzzleIndex)
        .Send();
    Counters().SetChapterLevelCount(puzzleIndex + 1);
}

void MatchAnalytics::OnPuzzleSetUp() {
    dtPuzzleStartTime_ = Platform::Current().clock->Now();
}

void MatchAnalytics::LogPuzzleStartEvent(int puzzleIndex, const PuzzleGame& game) const {
    Event("puzzle_start")
        .Add("puzzle_id", PuzzleId(game))
        .Add("current_chapter", CurrentBattleNumber())
        .Add("current_chapter_level", puzzleIndex + 1)
        .Send();
}

void MatchAnalytics::LogPuzzleOverEvent(int puzzleIndex, const PuzzleGame& game, PuzzleOutcome outcome) {
    // One reading of the clock serves both as this puzzle's end and as the new start time, which
    // holds until OnPuzzleSetUp sets a later one.
    const UtcTime now = Platform::Current().clock->Now();
    const int battle = CurrentBattleNumber();
    UpdateAnalyticsForMatchEndEvent(puzzleIndex);
    Event("puzzle_end")
        .Add("match_result", outcome.isSolved ? "won" : "lost")
        .Add("moves_taken", game.PlayerMoves())
        .Add("match_time", now - std::exchange(dtPuzzleStartTime_, now))
        .Add("puzzle_id", PuzzleId(game))
        .Add("device_info", Particulars(game, outcome.timeLimit))
        .Add("current_chapter", battle)
        .Add("current_chapter_level", puzzleIndex + 1)
        .Add("match_result_reason", GetGameResultReasonForAnalytics(outcome))
        .Add("hints_used", AnalyticsUtils::Uses().hintsUsageCount)
        .Add("retry_used", AnalyticsUtils::Uses().retryUsageCount)
        .Add("extraTime_used", AnalyticsUtils::Uses().extraTimeUsageCount)
        .Send();
    // Only after the event has been sent, because this empties the tally of boosters that the
    // event reports.
    UpdateAnalyticAfterMatchEndEvent();
    if (puzzleIndex == 0 && !outcome.isSolved) TrackAttribution(fmt::format("first_puzzle_lost_{}", battle));
    if (puzzleIndex == 1 && outcome.isSolved) TrackAttribution(fmt::format("second_puzzle_won_{}", battle));
}

void MatchAnalytics::SendMatchEndEvent(int puzzlesPlayed, TorvikMatchEndState state) const {
    const std::string result = getMatchResultStr(state);
    const int battle = DI::di().progressSaver->MatchCount();
    // Hints and retries come from the saved counters, since the tally in Uses is emptied at each
    // puzzle's end.
    Event("match_end_stats")
        .Add("match_result", result)
        .Add("current_chapter", battle)
        .Add("current_chapter_level", puzzlesPlayed)
        .Add("hints_used", Counters().hintsUsageCount())
        .Add("retry_used", Counters().retryUsageCount())
        .Send();
    // Draws, abandoned battles and the other results have no event of their own here; they show
    // only as the result passed with match_end.
    if (result == "won" || result == "lost") TrackAttribution("match_" + result);
    TrackAttribution(fmt::format("match_end_{}", battle), result);
}

void MatchAnalytics::SendMatchResultEvents(const MatchResultData& result) {
    SendCurrencyEvents(result.Stats->MatchOutcome, result.Rewards.economy.coins,
                       result.Rewards.economy.trophy);
}

void MatchAnalytics::updateAnalyticsProgressSaver() {
    // Copies the totals as they stand at the call, so rewards booked later are not in them.
    Counters().SetCoinWallet(DI::di().economyManager->totalCoins());
    Counters().SetTrophyWallet(DI::di().economyManager->totalTrophy());
}

}  // namespace torvik
