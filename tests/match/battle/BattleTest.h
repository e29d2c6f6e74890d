// The fixture of battles on puzzles of the test's own. Unless a puzzle scripts it, the bot never answers.
#pragma once

#include "core/DI.h"
#include "core/EventsModel.h"
#include "core/GameRuntimeData.h"
#include "core/config/FeatureSwitchManager.h"
#include "economy/wallet/MatchResultData.h"
#include "lobby/matchmaking/NewBot.h"
#include "match/battle/TorvikMatchManager.h"
#include "match/journey/JourneyProgress.h"
#include "match/journey/script/IniDataParser.h"
#include "match/timers/CountdownTimerManager.h"
#include "match/view/BoardView.h"
#include "online/battle/PVPGameManager.h"
#include "online/profile/OpponentBotProfile.h"
#include "tests/harness/BattlePlayer.h"
#include "tests/harness/GameTest.h"

namespace torvik {

// Legal moves and replies pair up by position: in Mate2, e2e8 is answered by a8e8, e1e8 by nothing
// and e1e2 by h7h6. In Mate1, g1g2 has no reply entry. A run of empty squares may take two digits,
// so 11c in Wide is eleven blanks and a coin. Battle names no puzzles, so it is incomplete until
// Begin adds them; its lists of one item serve however many are named.
inline constexpr auto kTestPuzzles = R"(
[Mate1]
strMode = MateIn1
strStartFen = 6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1
intMoves = 1
strBot = torvik & co
strLegalMovesLAN = a1a2,a1a8,g1g2
strCSVWinningMoveLAN = a1a8
strCSVAIResponseMoves = h7h6,(none)

[Mate2]
strMode = MateIn2
strStartFen = r5k1/5ppp/8/8/8/8/4R3/4R1K1 w - - 0 1
intMoves = 2
strLegalMovesLAN = e2e8,e1e8,e1e2
strCSVWinningMoveLAN = e1e8
strCSVAIResponseMoves = a8e8,(none),h7h6

[Coins]
strMode = CoinPickup
strStartFen = c2c/4/1X2/R3 w - - 0 1
intMoves = 2

[Wide]
strMode = CoinPickup
strStartFen = 11c/12/12/12/12/12/12/12/12/12/12/B11 w - - 0 1
intMoves = 1

[Won]
NodeType = Lobby
[Lost]
NodeType = Lobby
[Drawn]
NodeType = Lobby

[Battle]
NodeType = Torvik
arrScoreMultipliers = 1
arrTimeLimits = 10
arrBaseScore = 100
timeBonusScore = 50
NextNodeOnWin = Won
NextNodeOnLoss = Lost
NextNodeOnDraw = Drawn
)";

class BattleTest : public GameTest {
protected:
    // Starts the game with `battleNumber` as the next battle.
    void Prepare(int battleNumber = 30) {
        SetPref("player-expertise", "EASY");
        SetPref("progress-node", "Lobby");
        // The stored number counts battles already played, so the default of 30 is stored as 29
        // and becomes 30 when the battle ends.
        SetPref("progress-matchCount", battleNumber - 1);
        Start();
        WaitForScene("MainMenuScene");
        Switch([](FeatureSwitchModel& switches) { switches.enableNewOppBehaviour = true; });
        Script(kTestPuzzles);
        OndrixUtils::CreateNewBot();
    }

    // Edits a copy of the current switches and sets the whole model again, so a switch that `edit`
    // leaves alone keeps its value.
    static void Switch(const std::function<void(FeatureSwitchModel&)>& edit) {
        FeatureSwitchModel switches = FeatureSwitches();
        edit(switches);
        DI::di().featureSwitchManager->SetModel(switches);
    }

    // Merges into the journey already loaded. Begin relies on this: its Battle section adds to the
    // one above instead of replacing it.
    static void Script(const std::string& text) {
        OndrixUtils::Journey().confPlayerJourney.Merge(Kestrin::IniDataParser().Parse(text));
    }

    // `script` is laid over the puzzles above.
    void Begin(const std::string& puzzles, const std::string& script = {}) {
        // A test that needs another battle number or other switches calls Prepare itself first,
        // and that setup is then kept.
        if (!IsRunning()) Prepare();
        // The text of `script` follows directly after the Battle section, so keys placed before
        // any section header of its own change the battle itself.
        Script("[Battle]\narrQuestionSymLinks = " + puzzles + "\n" + script);
        OndrixUtils::Journey().confRealNextNode = OndrixUtils::FindNode("Battle");
        // Sets the kind of battle before the scene loads; LiveMatch calls OnPvpStart at this point
        // instead.
        DI::di().pvpGameManager->OnTutorialStart();
        Drive().Load("Torvik");
        Step();
    }

    BattlePlayer Player() { return BattlePlayer(Drive()); }
    static TorvikMatchManager& Match() { return BattlePlayer::Match(); }
    static const MatchResultData& Result() { return GameRuntimeData::LastResult(); }

    // The letter of what the screen shows there.
    static char PieceOn(std::string_view square) {
        // Goes from the square's name to a grid point and from there to the piece shown, so it
        // checks the view and not the match state. Capitals are white, as in the position text.
        const GridPoint point = Match().Board().ConvertChessPositionToChessTile(square);
        return OndrixUtils::ChessPiecesEnumToChars(
            Match().Board().FindSquareManagerAtCoordinates(point).cpCurrentPiece());
    }
};

}  // namespace torvik
