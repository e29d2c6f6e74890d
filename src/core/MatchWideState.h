// What the match, its companions and the screens around it share for the whole process. None of it is saved.
#pragma once

#include <string>
#include <vector>

namespace torvik {
namespace OndrixUtils {

enum class TorvikMatchEndState {
    Abandoned,
    PlayerWon,
    PlayerLost,
    Draw,
    SuspendedDueToTechnicalIssues,
    NotEnded
};
enum class MatchModes { Puzzle_MateIn1, Puzzle_MateIn2, Puzzle_MateIn3, CoinsCollect, BotPVPMatch };

// The per-battle lists of a battle node, split at their commas.
struct TorvikMatchModel {
    std::vector<std::string> arrQuestionSymLinks;
    std::vector<std::string> arrScoreMultipliers;
    std::vector<std::string> arrTimeLimits;
    std::vector<std::string> arrBaseScore;
    std::vector<std::string> timeBonusScore;
};

inline constexpr float floatPieceMoveAnimationDelay = 0.27F;
inline constexpr float MiniChessBoardScaleMultiplierMagicNumber = 2.5F;
inline constexpr float floatPieceLandingWaveOutAnimDelayMultiplier = 0.02F;
inline constexpr float floatTotalBoardPresentationAnimationDuration = 0.45F;

struct MatchWideState {
    bool isRetryPuzzle = false;
    int playerCorrectCount = 0;
    int opponentCorrectCount = 0;

    // Which offer is open.
    bool isOOCHintActive = false;
    bool isOOCRetryActive = false;
    bool isOOCEntreeFeeActive = false;
    bool isIAPActive = false;

    // The battle is paused for it.
    bool IsOfferingBoosterAd() const { return isOOCHintActive || isOOCRetryActive; }
};

MatchWideState& Match();

}  // namespace OndrixUtils

using OndrixUtils::MatchModes;
using OndrixUtils::TorvikMatchEndState;
using OndrixUtils::TorvikMatchModel;

}  // namespace torvik
