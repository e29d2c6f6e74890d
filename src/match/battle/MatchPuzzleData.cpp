// What the journey, or the game server in its place, says about the current puzzle.
#include <fmt/format.h>

#include "core/DI.h"
#include "match/battle/TorvikMatchManager.h"
#include "match/journey/JourneyProgress.h"
#include "match/journey/script/JourneyKeys.h"
#include "support/Log.h"

namespace torvik {

void TorvikMatchManager::FillJourneyNodesForJourneyGames() {
    OndrixUtils::JourneyState& journey = OndrixUtils::Journey();
    // An empty list leaves the puzzles that are already there untouched.
    if (journey.confRealNextNode.Text(JourneyKeys::arrQuestionSymLinks).empty()) return;
    // Cleared before filling, so a second call replaces the puzzles and does not append them
    // again.
    journey.confRealPuzzles.clear();
    for (const std::string& name : journey.confRealNextNode.List(JourneyKeys::arrQuestionSymLinks)) {
        journey.confRealPuzzles.push_back(OndrixUtils::FindNode(name));
    }
}

// The order matters: the old mode is taken before game_ is replaced, and the terms are worked out
// from the model parsed just before. With no puzzles counted yet the mode falls back to
// BotPVPMatch.
void TorvikMatchManager::ReadCurrentPuzzle() {
    const MatchModes previousMode =
        totalPuzzlesCount() == 0 ? MatchModes::BotPVPMatch : game_.GetPuzzle().mode;
    pbmMatchModel_ = ParseMatchDataAndValidateIfSane(OndrixUtils::confActCurrentActivity());
    terms_ = TermsOfPuzzle(pbmMatchModel_, intTotalQuestionsPlayed_);
    game_ = PuzzleGame(Puzzle::Read(GetCurrentPuzzleIni(), previousMode));
}

PropertyCollection TorvikMatchManager::GetCurrentPuzzleIni() const {
    // Throws when the index is past the end, for example index 5 in a list of 5.
    return OndrixUtils::confPuzzles().at(intTotalQuestionsPlayed_);
}

std::string TorvikMatchManager::GetCurrentQuestionStartFen() const {
    // Comes from game_, so the current puzzle must have been read first.
    const std::string& fen = game_.GetPuzzle().startFen;
    Log::Info(fmt::format("CURRENT_PUZZLE :: {} :: fen = {}", GetCurrPuzzleNodeName(), fen));
    return fen;
}

std::string TorvikMatchManager::GetCurrentQuestionMode() const {
    return GetCurrentPuzzleIni().Text(JourneyKeys::strMode);
}

std::string TorvikMatchManager::GetCurrentPuzzleObjTex() const {
    return GetCurrentPuzzleIni().Text(JourneyKeys::objText);
}

}  // namespace torvik
