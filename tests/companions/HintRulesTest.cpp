/*
 * Asks ChooseHintMoves for two suggestions in small positions and compares both: one that leads to
 * the winning move and another that can be played at once. An empty string is expected where there
 * is no such move.
 */
#include "companions/boosters/HintRules.h"

#include <gmock/gmock.h>

#include "support/Text.h"

namespace torvik {
namespace {

TEST(HintRules, ShowsAMoveTowardsTheWinAndAnotherThatCanBePlayedNow) {
    struct Case {
        const char* what;
        const char* placement;
        const char* legal;
        const char* winning;
        HintMoves expected;
    };
    // In the mate in three, a1a4 and a4d4 must come before d4d8, so the hint follows the rook:
    // a1a4 while it stands on a1, a4d4 once it is on a4.
    const Case cases[] = {
        {"a mate in one", "6k1/8/8/8/8/8/8/4R1K1", "e1e8,g1g2", "e1e8", {"e1e8", "g1g2"}},
        {"blanks", "6k1/8/8/8/8/8/8/4R1K1", "e1e8", " e1e8", {"e1e8", ""}},
        {"promotions", "6k1/4P3/8/8/8/8/8/6K1", "e7e8r,e7e8q,g1g2", "e7e8q", {"e7e8q", "g1g2"}},
        {"the start of a mate in three",
         "7k/8/8/8/8/8/8/R5K1",
         "a1a4,a4d4,d4d8,g1g2",
         "d4d8",
         {"a1a4", "g1g2"}},
        {"its second turn", "7k/8/8/8/R7/8/8/6K1", "a1a4,a4d4,d4d8,g1g2", "d4d8", {"a4d4", "g1g2"}},
        {"a line that was left", "7k/8/8/8/8/8/8/1R4K1", "a1a4,a4a1", "a4a8", {"a4a8", ""}},
        {"a large board", "k9/10/10/10/10/10/10/10/10/9R", "j1j10,j1i1", "j1j10", {"j1j10", "j1i1"}},
        {"no winning move", "6k1/8/8/8/8/8/8/6K1", "g1g2", "", {"", "g1g2"}},
    };
    for (const Case& c : cases) {
        // The chooser takes index 0, which fixes the second move. In the promotions case that is
        // still g1g2, so e7e8r is no candidate beside e7e8q.
        const HintMoves hint =
            ChooseHintMoves(std::string(c.placement) + " w - - 0 1", text::Split(c.legal, ','),
                            text::Split(c.winning, ','), [](std::size_t) { return std::size_t{0}; });
        EXPECT_EQ(hint.bestMove, c.expected.bestMove) << c.what;
        EXPECT_EQ(hint.secondBestMove, c.expected.secondBestMove) << c.what;
    }
}

}  // namespace
}  // namespace torvik
