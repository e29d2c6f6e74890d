// Whatever was paid is granted once, whichever of the frames that save something is the game's last.
#include "tests/economy/store/StoreTest.h"

namespace torvik {
namespace {

// The parameter is how many frames the game lives on after the payment.
class Killed : public StoreTest, public testing::WithParamInterface<int> {
public:
    // The second time, a repeated grant would show.
    void DieTwice() {
        for (int frame = 0; frame < GetParam(); ++frame) Step();
        KillAndReturn();
        KillAndReturn();
    }
};

TEST_P(Killed, AfterPayingForACard) {
    StartInLobby();
    Shop("buyBundleSmall");
    Tap("confirm");
    DieTwice();
    EXPECT_EQ(Coins(), kCoins + 1000);
    EXPECT_EQ(Hints(), 3 + 5);
    EXPECT_EQ(OpenTransactions(), 0U);
}

TEST_P(Killed, AfterPayingForAPack) {
    quietLobby = false;
    StartInLobby();
    Tap("buyStarter");
    Tap("confirm");
    DieTwice();
    EXPECT_EQ(Coins(), kCoins + 3000);
    ReachPlay();
    EXPECT_FALSE(HasButton("offer"));
}

TEST_P(Killed, AfterPayingCoins) {
    StartInLobby();
    Shop("getHintPack");
    DieTwice();
    EXPECT_EQ(Coins(), kCoins - 80);
    EXPECT_EQ(Hints(), 3 + 5);
}

TEST_P(Killed, AfterWatchingAnAd) {
    StartInLobby();
    Tap("watchAd");
    WaitForText("Reward earned!");
    DieTwice();
    EXPECT_EQ(Coins(), kCoins + 75);
}

INSTANTIATE_TEST_SUITE_P(Frames, Killed, testing::Range(0, 4));

}  // namespace
}  // namespace torvik
