// The parts of the battle screen that the match drives.
#pragma once

#include "engine/base/Ref.h"

namespace torvik {

class BoardView;
class BotCharacterManager;
class CountdownTimerManager;
class GameOverUIManager;
class Image;
class Label;
class NextPuzzleIndicator;
class Node;
class OpponentSide;
class PieceDrag;
class PuzzleHeader;
class PuzzleRocketTimer;
class ScoreProgressUIElement;
class StarOverlayUIManager;

struct BattleView {
    struct Side {
        Ref<CountdownTimerManager> countdown;
        Ref<ScoreProgressUIElement> score;
        Ref<Node> thinkingIcon;
    };

    Side player;
    Side opponent;
    Ref<OpponentSide> opponentSide;
    Ref<Image> oppOnlineStatus;
    Ref<StarOverlayUIManager> goStarOverlay;

    Ref<BoardView> board;
    Ref<PieceDrag> drag;
    Ref<PuzzleHeader> header;
    Ref<BotCharacterManager> bcmBotCharacter;

    Ref<NextPuzzleIndicator> nextPuzzleIndicator;
    Ref<PuzzleRocketTimer> puzzleDelayTimer;
    Ref<Node> goGameConnectingUI;
    Ref<GameOverUIManager> goPuzzleOverUI;

    Ref<Node> goTorvikMatchOverScreen;
    Ref<Label> goMatchResultHeader;
    Ref<Label> goMatchResult;
};

}  // namespace torvik
