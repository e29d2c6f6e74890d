/*
 * Checks the history tab and the review of a battle's solutions by driving the whole game. Battles
 * get there in one of two ways: Store() writes them as JSON into the preferences before the game
 * starts, or BattlePlayer plays one live. The tests then open the tab, tap a battle and page
 * through its puzzles. For stored battles the number in the preference key is also the number in
 * the button's name, so "battle2" opens "history-battle-2". Some checks read the preferences back,
 * to see what viewing a battle has changed there and what it has left alone.
 */
#include <fmt/format.h>

#include "companions/history/BattleHistoryView.h"
#include "companions/solutions/SolutionsBoard.h"
#include "core/GameRuntimeData.h"
#include "economy/wallet/MatchResultData.h"
#include "engine/scene/Scenes.h"
#include "online/history/BattleHistory.h"
#include "support/Json.h"
#include "tests/harness/BattlePlayer.h"
#include "tests/harness/Veteran.h"

namespace torvik {
namespace {

class PastBattles : public VeteranTest {
protected:
    // After the tutorial's two, which are never listed.
    void Store(const std::vector<std::string>& battles) {
        // Numbers 0 and 1 go to the tutorial, so the first battle given is number 2. Battle({})
        // has no puzzles, while Battle({{}}) has one with default fields.
        int number = 0;
        for (; number < 2; ++number) SetPref(Key(number), Battle({}));
        for (const std::string& battle : battles) SetPref(Key(number++), battle);
        SetPref("history-battleMin", 0);
        // Both bounds are inclusive: with three battles given, the numbers run from 0 to 4 and the
        // maximum is 4.
        SetPref("history-battleMax", number - 1);
    }

    static std::string Battle(std::vector<PerPuzzleStatsData> puzzles,
                              MatchStatsData::Outcome outcome = MatchStatsData::Outcome::PLAYER_WON) {
        // The opponent's name holds markup on purpose, so that a test can see it shown as plain
        // text.
        return DumpJson(
            BattleHistory{.opp = {.username = "<s>x</s>"},
                          .stats = {.MatchOutcome = outcome, .perPuzzleStats = std::move(puzzles)}});
    }

    static std::string Key(int number) { return fmt::format("history-battle-{}", number); }
    // Reads the stored record, not the screen, so it tells whether the mark was saved.
    bool IsViewed(int number) { return ParseJson(TextPref(Key(number)))["isSolutionShown"]; }
};

TEST_F(PastBattles, APlayedBattleIsFoundAfterARestartAndPagedThrough) {
    Store({});
    StartInLobby();
    Tap("play");
    // Two answers serve five puzzles: the last one is repeated, which makes one miss and a score
    // of 4/5.
    BattlePlayer(Drive()).PlayBattle({Answer::Wrong, Answer::Right});
    // Starting again makes the list come from what was saved. The tutorial's two battles stay out
    // of the count of matches below.
    StartInLobby();
    OpenTab("tabHistory");
    EXPECT_TRUE(HasText("1 Matches"));
    Tap("battle8");
    WaitForText("1 / 5");
    // The first puzzle was missed, so its page shows the player's move beside the correct one; the
    // second was solved and has no such pair.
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
    // The battle was not opened from the list in this test, so the score shows because of the
    // review on the result screen.
    EXPECT_TRUE(HasText("4/5"));
}

TEST_F(PastBattles, OnlyTheBattleShownIsMarkedAsViewed) {
    Store({Battle({{}}), Battle({{}}), Battle({{}}, MatchStatsData::Outcome::DRAW)});
    StartInLobby();
    OpenTab("tabHistory");
    // Two wins and a draw give 2 / 3 = 66.67. Counting the tutorial's two wins would give 4 / 5 =
    // 80.
    EXPECT_TRUE(HasText("66.67") && HasText("<s>x</s>"));
    Tap("battle2");
    Tap("close");
    EXPECT_TRUE(IsViewed(2));
    EXPECT_FALSE(IsViewed(4));
}

TEST_F(PastBattles, BrokenRecordsAreSkippedOrShownWithoutABoardAndKept) {
    // Number 2 is JSON cut short, which gets no button. Number 3 parses, but its first puzzle has
    // a malformed board and its second a move that lies off the board; both pages must still open.
    Store({"{\"stats\":",
           Battle({{.playerMove = "a1a2", .fen = "8/7 w"},
                   {.playerMove = "z9z99", .correctMove = "a1h1", .fen = "4/4/4/R3 w - - 0 1"}})});
    StartInLobby();
    OpenTab("tabHistory");
    EXPECT_FALSE(HasButton("battle2"));
    Tap("battle3");
    Tap("next");
    Tap("close");
    // Skipping a broken record must neither delete nor rewrite it.
    EXPECT_EQ(TextPref(Key(2)), "{\"stats\":");
}

TEST_F(PastBattles, ALineEndsOnItsSquareOnTheLargestBoard) {
    // The board is 12 by 12, so ranks take two digits and "l10l12" has to be split as l10 and l12.
    // Rows count from the top: l12 is row 0, column 11, and l10 is row 2, column 11.
    Store({Battle({{.isSelfCorrect = true,
                    .playerMove = "l10l12",
                    .fen = "11c/12/11R/12/12/12/12/12/12/12/12/12 w - - 0 1"}})});
    StartInLobby();
    OpenTab("tabHistory");
    Tap("battle2");
    Step(1);
    const auto board = Scenes::FindComponent<Solutions::SolutionsBoard>();
    const auto line = board->GetNode().GetAllWithin<Line>().front();
    // A line's points are local to its node, so they are brought into world space before being
    // compared with a square.
    const Vec2 tip = line->GetNode().ToWorld().Apply(line->Points().back());
    const Vec2 tail = line->GetNode().ToWorld().Apply(line->Points().front());
    EXPECT_LT((tip - board->GetSquare(0, 11).GetNode().WorldPosition()).Length(), 1);
    EXPECT_TRUE(board->GetSquare(2, 11).GetNode().WorldRect().Contains(tail));
}

// Each page of a battle just won draws the whole of the player's line, however long.
TEST_F(PastBattles, TheReviewOfABattleShowsEveryMoveThatWonEachPuzzle) {
    Store({});
    StartInLobby();
    Tap("play");
    BattlePlayer(Drive()).PlayBattle({Answer::Right});
    Tap("solutions");
    const std::vector<PerPuzzleStatsData>& puzzles = GameRuntimeData::LastResult().Stats->perPuzzleStats;
    std::size_t longest = 0;
    for (std::size_t page = 0; page < puzzles.size(); ++page) {
        if (page > 0) Tap("next");
        WaitForText(fmt::format("{} / {}", page + 1, puzzles.size()));
        Step(0.2);
        std::size_t drawn = 0;
        // The whole tree is searched, so lines that are hidden or have no points are left out of
        // the count.
        for (const auto& line : Scenes::Root().GetAllWithin<Line>())
            drawn += line->GetNode().IsActiveInTree() && !line->Points().empty();
        const std::vector<std::string>& played = puzzles[page].playerLine.value();
        EXPECT_EQ(drawn, played.size()) << page;
        longest = std::max(longest, played.size());
    }
    // Without a puzzle of at least three moves, two by the player and a reply between, the loop
    // would prove nothing about long lines.
    EXPECT_GE(longest, 3U);
}

// A mate in two, missed: the player's one move above, and below the way to mate, the board's reply apart.
TEST_F(PastBattles, EachMoveOfALineIsDrawnOnItsSquares) {
    using Moves = std::vector<std::string>;
    Store({Battle({{.playerMove = "d1d2",
                    .correctMove = "d1c1",
                    .fen = "k3/4/4/3R w - - 0 1",
                    .playerLine = Moves{"d1d2"},
                    .correctLine = Moves{"d1c1", "a4a3", "c1b1"}}})});
    StartInLobby();
    OpenTab("tabHistory");
    Tap("battle2");
    Step(1);
    const auto boards = Scenes::Root().GetAllWithin<Solutions::SolutionsBoard>();
    ASSERT_EQ(boards.size(), 2U);
    const auto drawn = [](const Solutions::SolutionsBoard& board) {
        std::vector<Ref<Line>> lines;
        // A line without points draws no move.
        for (const auto& line : board.GetNode().GetAllWithin<Line>())
            if (!line->Points().empty()) lines.push_back(line);
        return lines;
    };
    EXPECT_EQ(drawn(*boards[0]).size(), 1U);
    const auto solution = drawn(*boards[1]);
    ASSERT_EQ(solution.size(), 3U);
    // Row from the top, then column, on a board of 4 by 4: c1 is {4 - 1, 2} = {3, 2}, a3 is {1, 0}
    // and b1 is {3, 1}.
    const std::pair<int, int> ends[] = {{3, 2}, {1, 0}, {3, 1}};
    for (std::size_t i = 0; i < solution.size(); ++i) {
        const Vec2 tip = solution[i]->GetNode().ToWorld().Apply(solution[i]->Points().back());
        const Vec2 square = boards[1]->GetSquare(ends[i].first, ends[i].second).GetNode().WorldPosition();
        EXPECT_LT((tip - square).Length(), 1) << i;
    }
    // Moves 0 and 2 are the player's and share a colour; move 1 is the board's reply.
    EXPECT_EQ(solution[0]->GetColor(), solution[2]->GetColor());
    EXPECT_NE(solution[0]->GetColor(), solution[1]->GetColor());
}

TEST_F(PastBattles, ALongListScrollsToItsOldestBattle) {
    // Forty battles get the numbers 2 to 41. The newest stands at the top, so battle 2 comes into
    // view at the far end.
    Store(std::vector(40, Battle({{}})));
    StartInLobby();
    OpenTab("tabHistory");
    EXPECT_TRUE(HasButton("battle41"));
    const Ref<Node> arrow =
        Scenes::FindComponent<History::View::BattleHistoryView>()->GetNode().Find("scrollArrow");
    Step(1);
    EXPECT_TRUE(arrow->IsActive());
    // Ten swipes of 440 units are meant to reach the end of the list, where the arrow goes out.
    for (int swipe = 0; swipe < 10; ++swipe) Drive().Drag({200, 820}, {200, 380});
    EXPECT_TRUE(HasButton("battle2") && HasButton("battle5") && !HasButton("battle41"));
    Step(1);
    EXPECT_FALSE(arrow->IsActive());
}

}  // namespace
}  // namespace torvik
