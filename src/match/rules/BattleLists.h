// A battle node's lists: which puzzles are played, and what each is worth and how long it lasts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "backend/protocol/Scoring.h"
#include "match/journey/script/ScriptFwd.h"

namespace torvik {

namespace OndrixUtils {
struct TorvikMatchModel;
}

struct PuzzleTerms {
    PuzzleStakes stakes;
    // The multiplier as the script writes it.
    std::string multiplierText;
    float timeLimit = 0;
};

// Throws for a list that is missing or of the wrong length, and for a time limit under a second.
OndrixUtils::TorvikMatchModel ParseMatchDataAndValidateIfSane(const PropertyCollection& battle);

// A list of one item serves every puzzle. Throws for an item that is no number.
PuzzleTerms TermsOfPuzzle(const OndrixUtils::TorvikMatchModel& lists, int puzzleIndex);

// Throws unless the text is one, blanks aside.
int ReadWholeNumber(std::string_view text);

}  // namespace torvik
