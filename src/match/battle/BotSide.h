// A battle against the bot, whose puzzles the match runs itself: the count-in, the wait for the bot's answer
// and the scores are this side's.
#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "match/battle/BattleSide.h"

namespace torvik {

class Animator;
class Image;
class Node;
class PuzzleRocketTimer;

// `Object` is a base so that a coroutine of this side can hold a Ref to it across its waits and
// test, once it wakes, whether the side is still there.
class BotSide final : public Object, public BattleSide {
public:
    struct View {
        Ref<OpponentSide> opponentSide;
        Ref<PuzzleRocketTimer> puzzleDelayTimer;
        Ref<Animator> goLoadingScreen;
        Ref<Node> goGameConnectingUI;
        Ref<Image> oppOnlineStatus;
    };

    // The match and the tally are kept as plain references, so both must outlive this side.
    BotSide(BattleFlow& match, BattleTally& tally, View view)
        : match_(match), tally_(tally), view_(std::move(view)) {}

    bool RunsThePuzzles() const override { return true; }
    void Begin() override;
    Banner BannerTimes() const override;
    void StartClocks() override;
    bool HasNoTimer() const override;
    bool ShowsTheBoardThinking() const override { return true; }

    Task<> LingerOnTheAnswer() override;
    Task<> WaitForTheOpponent() override;
    Task<> ScoreThePuzzle() override;

    std::string AnalyticsType() const override { return "pvp_bot"; }

    OppDetails Who() const override;
    Looks Shown() const override;
    // An empty result means that the bot gives no answer to this puzzle.
    Task<std::optional<Answer>> Weigh(bool isCorrect) const override;

private:
    Task<std::optional<Answer>> WeighForABeginner(bool isCorrect) const;
    void OnPuzzleStartTimerDone();
    // Counts a side as having solved the puzzle only if it is done and its last answer was right,
    // then stores the puzzle's statistics before `Publish` copies them into the battle's record.
    void UpdateScores();
    void StoreMatchStatsOnPuzzleEnd();

    BattleFlow& match_;
    BattleTally& tally_;
    View view_;
};

}  // namespace torvik
