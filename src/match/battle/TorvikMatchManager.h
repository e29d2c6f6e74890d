// Plays one battle: a series of puzzles that the player solves on the board while the opponent answers from
// afar. The rules are in match/rules, the board in match/view and the widgets in match/widgets; this class
// puts them in order and in time. Each group of operations below has a source file of its own.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "match/rules/PuzzleGame.h"
#include "match/rules/TorvikMatchPhase.h"
#include "online/battle/IPVPBattleController.h"

namespace torvik {

class ChessSquareManager;
class CountdownTimerManager;

class TorvikMatchManager final : public Component {
public:
    // From 0.
    int intTotalQuestionsPlayed() const;
    int totalPuzzlesCount() const;
    const PuzzleGame& Game() const;
    bool IsCoinsCollectMode() const;
    CountdownTimerManager& PlayerCountdown() const;
    CountdownTimerManager& OpponentCountdown() const;

    // Takes the player's last move back; a mate starts again.
    void RetryPuzzle();

    GridPoint ConvertChessPositionToChessTile(std::string_view square) const;
    // The square's place in the world. The colours "green" and "white" also mark it.
    Vec2 ConvertTileToLocalPositionOnBoard(std::string_view colour, int x, int y);
    void ResetHintColorsOnBoard();
    ChessSquareManager& FindSquareManagerAtCoordinates(int x, int y) const;
};

}  // namespace torvik
