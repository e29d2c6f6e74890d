/*
 * Checks a battle's configuration and turns it into the property nodes that the journey runs: one
 * for the battle and one for each puzzle. IsPlayable gives the puzzles a trial start, and
 * FillJourneyNodesForNakamaGames stores the nodes in the shared journey state. Neither calls the
 * other, so checking first is up to the caller. Both build puzzle nodes with PuzzleNodeOf, so a
 * change there reaches the trial as well as the match.
 */
#include "match/journey/BattleNodes.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "core/MatchWideState.h"
#include "match/journey/JourneyProgress.h"
#include "match/journey/script/JourneyKeys.h"
#include "match/rules/Mocker.h"
#include "match/rules/PuzzleGame.h"
#include "online/battle/BattleJourney.h"
#include "support/Log.h"

namespace torvik {
namespace {

template <class T>
std::string Joined(const std::vector<T>& items) {
    return fmt::format("{}", fmt::join(items, ","));
}

// The values are views that may point at the caller's temporaries, such as Joined's strings, which
// last only until the calling statement ends, so the node must not keep views of them.
PropertyCollection NodeOf(std::initializer_list<std::pair<std::string_view, std::string_view>> entries) {
    PropertyCollection node;
    for (const auto& [key, value] : entries) node.Add(key, value);
    return node;
}

// As the match will: each puzzle read in the mode that the one before left, and started from its position.
// One that cannot be would stop the battle halfway, with the fee paid.
bool CanStartEach(const std::vector<PuzzleConfig>& puzzles) {
    auto mode = OndrixUtils::MatchModes::BotPVPMatch;
    for (const PuzzleConfig& config : puzzles) {
        try {
            // The game is thrown away after the trial; only the mode it settled on is carried to
            // the next puzzle.
            PuzzleGame game(Puzzle::Read(PuzzleNodeOf(config), mode));
            game.Start(Mocker::GetMockerNewGame(game.GetPuzzle(), ""));
            mode = game.GetPuzzle().mode;
        } catch (const std::exception& error) {
            Log::Warning(fmt::format("The puzzle {} cannot be played: {}", config.puzzleId, error.what()));
            return false;
        }
    }
    return true;
}

}  // namespace

bool IsPlayable(const BattleConfig& config) {
    // An empty list needs its own test because CanStartEach accepts one. The trial comes last
    // since it builds a game per puzzle, and it is skipped once an earlier check fails.
    return !config.puzzles.empty() &&
           CoverAllPuzzles(config, config.multipliers, config.baseScore, config.timeBonusScore,
                           config.timeLimits) &&
           CanStartEach(config.puzzles);
}

void FillJourneyNodesForNakamaGames(const BattleConfig& config) {
    OndrixUtils::JourneyState& journey = OndrixUtils::Journey();
    // confRealNextNode must be set by now, as its name is copied into the battle node.
    journey.confNakamaBattle = BattleNodeOf(config, journey.confRealNextNode.NodeName());
    // Without this the puzzles of an earlier battle would stay in front.
    journey.confNakamaPuzzles.clear();
    for (const PuzzleConfig& puzzle : config.puzzles)
        journey.confNakamaPuzzles.push_back(PuzzleNodeOf(puzzle));
    Log::Info("PVPGameManager :: the journey nodes are filled");
}

PropertyCollection BattleNodeOf(const BattleConfig& config, std::string_view nextNode) {
    using namespace JourneyKeys;
    std::vector<std::string> puzzleIds;
    for (const PuzzleConfig& puzzle : config.puzzles) puzzleIds.push_back(puzzle.puzzleId);
    // Win, loss and draw all lead to the same next node. The lists become comma-separated text in
    // their own order, so limits of 30 and 45 are stored as 30,45.
    return NodeOf({
        {NodeName, config.battleId},
        {NodeType, NodeTypes::Torvik},
        {DefaultNextNode, nextNode},
        {NextNodeOnWin, nextNode},
        {NextNodeOnLoss, nextNode},
        {NextNodeOnDraw, nextNode},
        {strOpponentType, "AI"},
        {arrQuestionSymLinks, Joined(puzzleIds)},
        {arrScoreMultipliers, Joined(config.multipliers)},
        {arrTimeLimits, Joined(config.timeLimits)},
        {arrBaseScore, Joined(config.baseScore)},
        {timeBonusScore, Joined(config.timeBonusScore)},
        // The bot reads its chances from the configuration itself.
        {botCorrectAnsProb, ""},
        {botUsingHintProb, ""},
        {botUsingRetryProb, ""},
        {boolPlayFTUEAnimation, "false"},
        {boolIsOneTime, "false"},
        {boolPlayIntroSound, "false"},
        {boolSkipProgressSave, "true"},
    });
}

PropertyCollection PuzzleNodeOf(const PuzzleConfig& puzzle) {
    using namespace JourneyKeys;
    // Only the move count needs converting; the other values pass through as text.
    return NodeOf({
        {NodeName, puzzle.puzzleId},
        {NodeType, NodeTypes::ContentPuzzle},
        {strMode, puzzle.strMode},
        {DefaultNextNode, puzzle.defaultNextNode},
        {strBotMove, puzzle.strBotMove},
        {strStartFen, puzzle.strStartFen},
        {elo, puzzle.elo},
        {intMoves, std::to_string(puzzle.intMoves)},
        {strBot, puzzle.strBot},
        {objText, puzzle.objText},
        {strLegalMovesLAN, puzzle.legalMoves},
        {strCSVWinningMoveLAN, puzzle.winMoves},
        {strCSVAIResponseMoves, puzzle.aiMoves},
    });
}

}  // namespace torvik
