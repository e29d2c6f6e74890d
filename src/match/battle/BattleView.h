// The parts of the battle screen that the match drives.
#pragma once

#include <vector>

#include "engine/base/Ref.h"

namespace torvik {

// Forward declarations are enough for the Refs below; code that calls into one of these classes
// includes its header itself.
class Animator;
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

// Plain data without behaviour of its own. `BotSide::View` repeats five of these Refs under the
// same names, so a bot battle can reach only the widgets it drives.
struct BattleView {
    struct Side {
        Ref<CountdownTimerManager> countdown;
        Ref<ScoreProgressUIElement> score;
        Ref<Node> thinkingIcon;
    };

    struct MatchOver {
        Ref<Node> goTorvikMatchOverScreen;
        Ref<Label> goOpponentProfileNameInMatchOverScreen;
        Ref<Image> goOpponentProfilePicInMatchOverScreen;
        Ref<Label> goPlayerScoreInMatchOverScreen;
        Ref<Label> goOpponentScoreInMatchOverScreen;
    };

    // The states of the loading screen: it covers the battle, and it lifts.
    static constexpr auto kLoadingIntro = "Base Layer.LoadingScreen_Major_IntroAnim";
    static constexpr auto kLoadingOutro = "Base Layer.LoadingScreen_Major_OutroAnim";

    Side player;
    Side opponent;
    Ref<OpponentSide> opponentSide;
    // Hidden when a bot battle begins. In a live one it is shown and coloured by whether the
    // opponent has been kicked.
    Ref<Image> oppOnlineStatus;
    Ref<StarOverlayUIManager> goStarOverlay;

    Ref<BoardView> board;
    Ref<PieceDrag> drag;
    Ref<PuzzleHeader> header;
    Ref<BotCharacterManager> bcmBotCharacter;

    Ref<NextPuzzleIndicator> nextPuzzleIndicator;
    // Runs the count-in against the bot; a live battle starts its clocks without it.
    Ref<PuzzleRocketTimer> puzzleDelayTimer;
    // Hidden at once by the bot's side as it begins, and shown by the live side.
    Ref<Node> goGameConnectingUI;
    Ref<GameOverUIManager> goPuzzleOverUI;
    Ref<Animator> goLoadingScreen;

    // Holds the next two.
    Ref<Node> verdict;
    Ref<Label> goMatchResultHeader;
    Ref<Label> goMatchResult;
    std::vector<Ref<Node>> arrGoHideAtTorvikMatchOver;
    MatchOver matchOver;
};

}  // namespace torvik
