#include <fmt/format.h>

#include "companions/solutions/SolutionsBoard.h"
#include "engine/scene/Scenes.h"
#include "online/history/BattleHistory.h"
#include "online/history/BattleHistoryView.h"
#include "support/Json.h"
#include "tests/harness/BattlePlayer.h"
#include "tests/harness/Veteran.h"

namespace torvik {
namespace {

class PastBattles : public VeteranTest {
protected:
    // After the tutorial's two, which are never listed.
    void Store(const std::vector<std::string>& battles) {
        int number = 0;
        for (; number < 2; ++number) SetPref(Key(number), Battle({}));
        for (const std::string& battle : battles) SetPref(Key(number++), battle);
        SetPref("history-battleMin", 0);
        SetPref("history-battleMax", number - 1);
    }

    static std::string Battle(std::vector<PerPuzzleStatsData> puzzles,
                              MatchStatsData::Outcome outcome = MatchStatsData::Outcome::PLAYER_WON) {
        return DumpJson(
            BattleHistory{.opp = {.username = "<s>x</s>"},
                          .stats = {.MatchOutcome = outcome, .perPuzzleStats = std::move(puzzles)}});
    }

    static std::string Key(int number) { return fmt::format("history-battle-{}", number); }
    bool IsViewed(int number) { return ParseJson(TextPref(Key(number)))["isSolutionShown"]; }
};

TEST_F(PastBattles, APlayedBattleIsFoundAfterARestartAndPagedThrough) {
    Store({});
    StartInLobby();
    Tap("play");
    BattlePlayer(Drive()).PlayBattle({Answer::Wrong, Answer::Right});
    StartInLobby();
    OpenTab("tabHistory");
    EXPECT_TRUE(HasText("1 Matches"));
    Tap("battle8");
    WaitForText("1 / 5");
    EXPECT_TRUE(HasText("Your move") && HasText("Correct move") && !HasButton("previous"));
    Tap("next");
    EXPECT_TRUE(HasText("2 / 5") && !HasText("Your move"));
    Tap("puzzle5");
    EXPECT_TRUE(HasText("5 / 5") && !HasButton("next"));
    Tap("close");
    EXPECT_TRUE(HasText("4/5"));
}

TEST_F(PastBattles, ABattleReviewedOnItsResultScreenIsListedAsSeen) {
    Store({});
    StartInLobby();
    Tap("play");
    BattlePlayer(Drive()).PlayBattle({Answer::Wrong, Answer::Right});
    Tap("solutions");
    WaitForText("1 / 5");
    Tap("close");
    Tap("home");
    OpenTab("tabHistory");
    WaitForButton("battle8");
    EXPECT_TRUE(HasText("4/5"));
}

TEST_F(PastBattles, OnlyTheBattleShownIsMarkedAsViewed) {
    Store({Battle({{}}), Battle({{}}), Battle({{}}, MatchStatsData::Outcome::DRAW)});
    StartInLobby();
    OpenTab("tabHistory");
    EXPECT_TRUE(HasText("66.67") && HasText("<s>x</s>"));
    Tap("battle2");
    Tap("close");
    EXPECT_TRUE(IsViewed(2));
    EXPECT_FALSE(IsViewed(4));
}

TEST_F(PastBattles, BrokenRecordsAreSkippedOrShownWithoutABoardAndKept) {
    Store({"{\"stats\":",
           Battle({{.playerMove = "a1a2", .fen = "8/7 w"},
                   {.playerMove = "z9z99", .correctMove = "a1h1", .fen = "4/4/4/R3 w - - 0 1"}})});
    StartInLobby();
    OpenTab("tabHistory");
    EXPECT_FALSE(HasButton("battle2"));
    Tap("battle3");
    Tap("next");
    Tap("close");
    EXPECT_EQ(TextPref(Key(2)), "{\"stats\":");
}

TEST_F(PastBattles, ALineEndsOnItsSquareOnTheLargestBoard) {
    Store({Battle({{.isSelfCorrect = true,
                    .playerMove = "l10l12",
                    .fen = "11c/12/11R/12/12/12/12/12/12/12/12/12 w - - 0 1"}})});
    StartInLobby();
    OpenTab("tabHistory");
    Tap("battle2");
    Step(1);
    const auto board = Scenes::FindComponent<Solutions::SolutionsBoard>();
    const auto line = board->GetNode().GetAllWithin<Line>().front();
    const Vec2 tip = line->GetNode().ToWorld().Apply(line->Points().back());
    const Vec2 tail = line->GetNode().ToWorld().Apply(line->Points().front());
    EXPECT_LT((tip - board->GetSquare(0, 11).GetNode().WorldPosition()).Length(), 1);
    EXPECT_TRUE(board->GetSquare(2, 11).GetNode().WorldRect().Contains(tail));
}

TEST_F(PastBattles, ALongListScrollsToItsOldestBattle) {
    Store(std::vector(40, Battle({{}})));
    StartInLobby();
    OpenTab("tabHistory");
    EXPECT_TRUE(HasButton("battle41"));
    const Ref<Node> arrow =
        Scenes::FindComponent<History::View::BattleHistoryView>()->GetNode().Find("scrollArrow");
    Step(1);
    EXPECT_TRUE(arrow->IsActive());
    for (int swipe = 0; swipe < 10; ++swipe) Drive().Drag({200, 820}, {200, 380});
    EXPECT_TRUE(HasButton("battle2") && HasButton("battle5") && !HasButton("battle41"));
    Step(1);
    EXPECT_FALSE(arrow->IsActive());
}

}  // namespace
}  // namespace torvik
