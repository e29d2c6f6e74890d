/*
 * Reads a journey node into a Puzzle and answers questions about its moves. Moves are compared as
 * plain text, so Read first strips the blanks from each entry; after that, IsWinningMove and
 * ReplyTo need an exact match. The legal moves and the replies are tied together only by their
 * place in the two lists, which the reading code has to preserve.
 */
#include "match/rules/Puzzle.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "core/MatchWideState.h"
#include "match/journey/script/JourneyKeys.h"
#include "match/journey/script/PropertyCollection.h"
#include "match/rules/BattleLists.h"
#include "support/Log.h"
#include "support/Text.h"
#include "support/notation/ChessUtils.h"

namespace torvik {
namespace {

using enum OndrixUtils::MatchModes;

// Matching is exact, case included. An empty or unknown text yields `otherwise`, so a puzzle can
// take over the mode of the one before it.
OndrixUtils::MatchModes ReadMode(std::string_view text, OndrixUtils::MatchModes otherwise) {
    if (text == "MateIn1") return Puzzle_MateIn1;
    if (text == "MateIn2") return Puzzle_MateIn2;
    if (text == "MateIn3") return Puzzle_MateIn3;
    if (text == "CoinPickup") return CoinsCollect;
    if (text == "BotPVP") return BotPVPMatch;
    return otherwise;
}

// Lists are written by hand, and no move holds a blank: a stray one must not cost the player a right move.
std::vector<std::string> WithoutStrayBlanks(std::vector<std::string> entries, const PropertyCollection& node,
                                            std::string_view key) {
    // Entries are rewritten in place and never dropped, even when nothing is left of one. Removing
    // one would shift the later entries and pair moves with the wrong replies.
    for (std::string& entry : entries) {
        std::string move = text::WithoutBlanks(entry);
        if (move == entry) continue;
        Log::Warning(
            fmt::format("Puzzle :: {} :: {} :: read '{}' as '{}'", node.NodeName(), key, entry, move));
        entry = std::move(move);
    }
    return entries;
}

std::vector<std::string> ReadMoves(const PropertyCollection& node, std::string_view key) {
    // Trimming the whole value first keeps blanks at its two ends from causing a warning; blanks
    // around the inner commas still do.
    return WithoutStrayBlanks(text::Split(text::Trim(node.Text(key)), ','), node, key);
}

}  // namespace

Puzzle Puzzle::Read(const PropertyCollection& node, OndrixUtils::MatchModes previousMode) {
    if (!node) throw std::runtime_error("The battle names a puzzle that does not exist");
    // The coin count is optional and defaults to 0. ReadWholeNumber throws on an empty text, so
    // the test below is needed, and a node without its number of moves is refused.
    const std::string coinsLeft = node.Unquoted(JourneyKeys::intRemainCoinsToWin);
    Puzzle puzzle{.name = node.NodeName(),
                  .mode = ReadMode(node.Unquoted(JourneyKeys::strMode), previousMode),
                  .startFen = node.Unquoted(JourneyKeys::strStartFen),
                  .bot = node.Unquoted(JourneyKeys::strBot),
                  .moves = ReadWholeNumber(node.Unquoted(JourneyKeys::intMoves)),
                  .remainCoinsToWin = coinsLeft.empty() ? 0 : ReadWholeNumber(coinsLeft),
                  .legalMoves = ReadMoves(node, JourneyKeys::strLegalMovesLAN),
                  .replies = WithoutStrayBlanks(node.List(JourneyKeys::strCSVAIResponseMoves), node,
                                                JourneyKeys::strCSVAIResponseMoves),
                  .winningMoves = ReadMoves(node, JourneyKeys::strCSVWinningMoveLAN)};
    // BotPVPMatch may come from the node or from `previousMode`; both end here.
    if (puzzle.mode == BotPVPMatch || puzzle.moves < 1) {
        throw std::runtime_error(fmt::format("The puzzle {} has no playable mode or no moves", puzzle.name));
    }
    return puzzle;
}

bool Puzzle::IsCoinsCollect() const {
    return mode == CoinsCollect;
}

bool Puzzle::IsWinningMove(std::string_view move) const {
    // The promotion letter counts: "e7e8" does not match a listed "e7e8q".
    return std::ranges::find(winningMoves, move) != winningMoves.end();
}

std::string Puzzle::ReplyTo(std::string_view move) const {
    // An unknown move gets the place one past the end, which the next test rejects. The smaller
    // size guards against a short reply list: with three moves and two replies, the third move has
    // place 2 and gets no reply. Of duplicate moves, the first decides.
    const std::size_t place = std::ranges::find(legalMoves, move) - legalMoves.begin();
    const bool isStored = place < std::min(legalMoves.size(), replies.size());
    return isStored ? replies[place] : std::string(ChessUtils::kNoReply);
}

// Each kind names its own goal: a coin board headed "Checkmate in 1 Move" would send the player to mate.
std::string Puzzle::Objective() const {
    switch (mode) {
        case Puzzle_MateIn2: return "Checkmate in 2 Moves";
        case Puzzle_MateIn3: return "Checkmate in 3 Moves";
        case CoinsCollect:
            return remainCoinsToWin > 0 ? fmt::format("Collect All but {}", remainCoinsToWin)
                                        : "Collect All the Coins";
        default: return "Checkmate in 1 Move";
    }
}

}  // namespace torvik
