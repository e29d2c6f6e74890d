// Where a battle against the bot and a live one part. Against the bot the match runs the puzzles itself: it
// sets each up, ends it once the player is done, waits for the bot's answer, scores it and goes on. In a live
// battle the referee does all of that, and the live side relays its word to the match through `BattleFlow`.
// The match picks one side as the battle starts and asks it wherever the two differ.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "economy/EconomyFwd.h"
#include "engine/async/Task.h"
#include "match/battle/OpponentSide.h"

namespace torvik {

class BattleFlow;
class BattleTally;
struct BattleView;

class BattleSide : public OpponentSide::Rival {
public:
    // The puzzle's banner: the pause before it, and how long it stays before the game is asked for.
    struct Banner {
        float delay = 0;
        float seconds = 0;
    };

    // The one place that asks which kind of battle this is.
    static std::unique_ptr<BattleSide> ForThisBattle(BattleFlow& match, BattleTally& tally,
                                                     const BattleView& view);

    BattleSide() = default;
    BattleSide(const BattleSide&) = delete;
    BattleSide& operator=(const BattleSide&) = delete;
    virtual ~BattleSide() = default;

    // Whether the match runs the puzzles itself, as above.
    virtual bool RunsThePuzzles() const = 0;
    // The last step of the scene's start.
    virtual void Begin() = 0;
    virtual Banner BannerTimes() const = 0;
    // The game is on the board: the puzzle's clocks start.
    virtual void StartClocks() = 0;
    // In the battle without a clock the bars stand full; the referee's clock runs whatever the number.
    virtual bool HasNoTimer() const { return false; }
    // Whether the bot character may think over the board's reply; in a live battle it would be taken to mean
    // the opponent.
    virtual bool ShowsTheBoardThinking() const { return false; }
    // The player's own move, of which a referee must hear.
    virtual void PVPOnSelfMadeMove(const std::string& /*move*/, bool /*isCorrect*/) {}

    // The steps of the end of a puzzle, in this order. A referee has taken them all by the time it ends one.
    virtual Task<> LingerOnTheAnswer();
    virtual Task<> WaitForTheOpponent();
    virtual Task<> ScoreThePuzzle();

    // Changes what the battle's result pays, where that is not the economy's to say.
    virtual void Settle(BaseCombinedEconomyModel& /*rewards*/) const {}

    // What analytics call this kind of battle.
    virtual std::string AnalyticsType() const = 0;
    // The referee's id of the battle, which analytics go by; absent where there is no referee.
    virtual std::optional<std::string> RefereesMatchId() const { return std::nullopt; }
};

}  // namespace torvik
