// The booster bar in whole battles, worked by pointer.
#include "companions/boosters/BoosterManager.h"
#include "core/MatchWideState.h"
#include "core/analytics/EventData.h"
#include "economy/InventoryManager.h"
#include "engine/scene/Scenes.h"
#include "scenes/kit/Theme.h"
#include "support/Json.h"
#include "tests/harness/Surroundings.h"
#include "tests/match/battle/BattleTest.h"

namespace torvik {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto kBoosterFile = "cloud/Prod/Booster-Config-Set/boosters.json";

// In the first arena a hint or a retry costs 20, 30 and then 40 coins, and extra time starts at 15.
class Boosters : public BattleTest {
protected:
    // Written straight to the saved values, so it comes before Begin. No trophies keep the player
    // in the first arena, whose prices the tests count on.
    void Own(int coins, int ofEachBooster) {
        SetPref("progress-coins", coins);
        SetPref("progress-trophy", 0);
        for (const char* stock : kStocks) SetPref(stock, ofEachBooster);
    }
    int Coins() { return IntPref("progress-coins"); }
    // In the order hint, retry, extra time, which the ElementsAre checks follow.
    std::vector<int> Stock() { return {IntPref(kStocks[0]), IntPref(kStocks[1]), IntPref(kStocks[2])}; }

    static float SecondsLeft() { return Match().PlayerCountdown().floatSecondsLeft(); }
    static bool IsOffered(const char* booster) {
        return Scenes::Find("boosterBar")->Find(booster)->IsActiveInTree();
    }
    static bool IsPointedAt(const char* booster) {
        return Scenes::Find("boosterBar")->Find(booster)->Find("hand")->IsActiveInTree();
    }

    // The squares that the arrows on the screen point at.
    std::vector<std::string> ArrowTargets() {
        // Draws the current frame into a list and reads the arrows from that. A polygon with the
        // ink tint is not counted as an arrow; the fourth point of each other one is taken as the
        // tip and turned into a pixel.
        DrawList list;
        Drive().GetGame().Draw(list);
        std::vector<std::string> targets;
        for (const DrawItem& item : list.items) {
            const auto* arrow = std::get_if<Polygon>(&item.shape);
            if (!arrow || item.tint == scenes::palette::kInk) continue;
            targets.push_back(SquareAt(item.toPixels.Apply(arrow->points.at(3))));
        }
        return targets;
    }

private:
    // Walks a1 to a8, then b1 to b8 and so on to h8, and gives the first square whose pixel is
    // less than 10 away. An empty string means the tip points at no square, which fails an
    // ElementsAre check.
    static std::string SquareAt(Vec2 pixel) {
        for (std::string square = "a1"; square[0] <= 'h'; ++square[0]) {
            for (square[1] = '1'; square[1] <= '8'; ++square[1]) {
                if ((BattlePlayer::PixelOf(square) - pixel).Length() < 10) return square;
            }
        }
        return {};
    }

    static constexpr std::array kStocks{"inventory-hintCount", "inventory-retryCount",
                                        "inventory-extraTimeCount"};
};

// A wrong first move brings the retry, with the hand on it; once that is used, the hand moves to
// the hint. The unchanged coins and stock at the end show that both were free.
TEST_F(Boosters, TheFirstBattleTeachesRetryAndHintForFree) {
    Own(100, 1);
    Prepare(1);
    Begin("Mate1,Mate1");
    Player().WaitForTurn();
    EXPECT_TRUE(HasButton("hint"));
    WaitForText("Free", 1);
    EXPECT_FALSE(IsOffered("extraTime"));
    EXPECT_FALSE(HasButton("retry"));

    Player().Move("a1a2");
    WaitForButton("retry");
    EXPECT_TRUE(IsPointedAt("retry"));
    Tap("retry");
    Player().WaitForTurn();
    EXPECT_EQ(PieceOn("a1"), 'R');
    EXPECT_FALSE(IsPointedAt("retry"));
    EXPECT_TRUE(IsPointedAt("hint"));

    Tap("hint");
    EXPECT_FALSE(IsPointedAt("hint"));
    EXPECT_THAT(ArrowTargets(), ElementsAre("a8", testing::AnyOf("a2", "g2")));
    Player().Solve();
    Step(1.5);
    EXPECT_THAT(ArrowTargets(), IsEmpty());
    EXPECT_FALSE(HasButton("retry"));
    EXPECT_EQ(Coins(), 100);
    EXPECT_THAT(Stock(), ElementsAre(1, 1, 1));
}

TEST_F(Boosters, TheStockGoesFirstAndThenThePriceRisesToItsCap) {
    Own(500, 1);
    Prepare();
    std::vector<EventData> reported;
    EventsModel::SendEvent.Subscribe(&DI::di(),
                                     [&reported](const EventData& event) { reported.push_back(event); });
    Begin("Mate1", "arrTimeLimits = 90");

    std::vector<int> paid;
    // Each turn makes the wrong move a1a2 and takes it back, all in one puzzle. The stocked retry
    // costs nothing, then come 20, 30, 40 and, at the cap, 40 again.
    while (paid.size() < 5) {
        const int before = Coins();
        Player().Move("a1a2");
        Tap("retry");
        paid.push_back(before - Coins());
    }
    EXPECT_THAT(paid, ElementsAre(0, 20, 30, 40, 40));
    EXPECT_THAT(Stock(), ElementsAre(1, 0, 1));
    EXPECT_TRUE(HasText("40"));
    EXPECT_EQ(sounds.Count("UndoPurchased"), 5);
    EXPECT_THAT(reported, Contains(AnalyticsEventBuilders::BuildCurrencySunkForEconomy(
                              "booster_purchase", "retry", "in_game", 30)));
    Quit();
}

TEST_F(Boosters, ShortOfCoinsNothingHappensButTheToastAndAnOfferThatCanBeTurnedDown) {
    // One coin short of extra time at 15, the cheapest booster, and with no stock.
    Own(14, 0);
    Begin("Mate1", "arrTimeLimits = 15");
    for (const std::string booster : {"hint", "extraTime", "retry"}) {
        if (booster == "retry") Player().Move("a1a2");
        Tap(booster);
        Step(0.2);
        EXPECT_TRUE(HasText("Not enough coins")) << booster;
        // Extra time comes too late for an ad.
        EXPECT_EQ(HasButton("watchAd"), booster != "extraTime") << booster;
        if (booster != "extraTime") Tap("close");
        EXPECT_TRUE(HasButton(booster)) << booster;
        EXPECT_THAT(ArrowTargets(), IsEmpty());
    }
    EXPECT_EQ(PieceOn("a2"), 'R');
    // Extra time opens with about 5.4 seconds left and adds 10, so a reading under 5.5 shows that
    // none was given.
    EXPECT_LT(SecondsLeft(), 5.5);
    EXPECT_EQ(Coins(), 14);
}

TEST_F(Boosters, WithNothingToPayWithTheBattleStandsForAnAdThatPaysForTheBooster) {
    Own(0, 0);
    Prepare();
    std::vector<EventData> reported;
    EventsModel::SendEvent.Subscribe(&DI::di(),
                                     [&reported](const EventData& event) { reported.push_back(event); });
    Begin("Mate1", "arrTimeLimits = 30");
    Player().WaitForTurn();

    Tap("hint");
    WaitForText("Get 40 Coins");
    // The clock must read exactly this until the offer is settled; leaving the game and returning
    // to it in the meantime must not start it.
    const float left = SecondsLeft();
    SetFocus(false);
    SetFocus(true);
    Step(2);
    EXPECT_EQ(SecondsLeft(), left);
    // An ad that is left early pays nothing, and the battle waits until that has been said.
    Tap("watchAd");
    Tap("close");
    WaitForText("You have cancelled reward ad!");
    Step(1);
    EXPECT_EQ(SecondsLeft(), left);
    Tap("ok");
    Step(1);
    EXPECT_LT(SecondsLeft(), left - 0.5);
    EXPECT_THAT(ArrowTargets(), IsEmpty());
    EXPECT_EQ(Coins(), 0);

    Player().Move("a1a2");
    Tap("retry");
    Tap("watchAd");
    WaitForText("Reward earned!");
    Tap("close");
    Tap("claim");
    // The ad pays coins, not the booster, so retry has to be tapped again: 40 less the first price
    // of 20 leaves 20.
    EXPECT_EQ(Coins(), 40);
    Tap("retry");
    Player().WaitForTurn();
    EXPECT_EQ(Coins(), 20);
    EXPECT_EQ(PieceOn("a1"), 'R');
    Player().Solve();
    WaitForScene("ResultScene", 60);
    EXPECT_EQ(Result().Stats->MatchOutcome, MatchStatsData::Outcome::PLAYER_WON);

    EXPECT_THAT(reported, Contains(AnalyticsEventBuilders::BuildScreenView("ooc_hint_booster", "in_game")));
    EXPECT_THAT(reported, Contains(AnalyticsEventBuilders::BuildScreenView("ooc_retry_booster", "in_game")));
    const auto isFocusOutAtTheOffer = [](const EventData& event) {
        return event.eventName == "focus_out" &&
               event.eventData.front() ==
                   EventData::Properties::value_type{"event_location", "ooc_hint_booster"};
    };
    EXPECT_EQ(std::ranges::count_if(reported, isFocusOutAtTheOffer), 1);
    EXPECT_FALSE(OndrixUtils::Match().IsOfferingBoosterAd());
}

// A message that takes the offer's place ends it as turning it down would: the battle goes on once the
// message is answered, and the next shortage offers the ad again.
TEST_F(Boosters, AnOfferPushedAsideByAMessageLeavesTheBattleRunning) {
    Own(0, 0);
    Begin("Mate1", "arrTimeLimits = 30");
    Player().WaitForTurn();
    Tap("hint");
    WaitForButton("watchAd");
    {
        // A save that fails while the disk is full brings up the message that displaces the offer.
        // The block ends before the message is answered, so later saves work.
        const harness::FullDisk full;
        SetPref("probe", 1);
        WaitForText("Cannot save");
    }
    EXPECT_FALSE(HasButton("watchAd"));
    Tap("ok");
    // Losing and regaining focus must not bring back the pause that belonged to the vanished
    // offer.
    SetFocus(false);
    SetFocus(true);
    const float left = SecondsLeft();
    Step(1);
    EXPECT_LT(SecondsLeft(), left - 0.5);
    EXPECT_TRUE(Match().CanPlayerMove());

    Tap("hint");
    WaitForButton("watchAd");
    Tap("close");
    Player().Solve();
    WaitForScene("ResultScene", 60);
    EXPECT_EQ(Result().Stats->MatchOutcome, MatchStatsData::Outcome::PLAYER_WON);
}

TEST_F(Boosters, OneBoughtInMidBattleTakesThePlaceOfItsPrice) {
    Own(14, 0);
    Begin("Mate1");
    Player().WaitForTurn();
    // The hints go into the inventory directly and the event tells the bar of them. 14 coins could
    // not have bought one, and 77 is easy to tell from a price.
    DI::di().inventoryManager->AddHintCount(77, false, false);
    EventsModel::OOC_HINT_IAP_CLAIMED.Raise();
    EXPECT_THAT(Texts(), Contains("77"));
}

TEST_F(Boosters, WithoutACooldownARetryIsStillPaidForOnce) {
    EditJson(kBoosterFile, [](Json& file) { file["retryCoolDownTime"] = 0; });
    Own(100, 0);
    Begin("Mate1", "arrTimeLimits = 30");
    Player().Move("a1a2");
    Tap("retry");
    // The button must stay away for 60 frames after the undo, or a second tap could charge again;
    // 100 less one price of 20 leaves 80.
    for (int frame = 0; frame < 60; ++frame) {
        ASSERT_FALSE(HasButton("retry")) << frame;
        Step();
    }
    EXPECT_EQ(Coins(), 80);
}

TEST_F(Boosters, ExtraTimeStaysClosedOnceThePuzzleIsSolved) {
    Own(100, 1);
    Begin("Mate1,Mate1", "arrTimeLimits = 30");
    Player().WaitForTurn();
    // Raised by hand in this order, so that the event that opens extra time comes after the win
    // has begun. Were the win not remembered, the button would appear.
    EventsModel::GAME_END_BEGIN_ON_PLAYER_WIN.Raise(5, 0);
    EventsModel::ENABLE_EXTRA_TIME.Raise();
    EXPECT_FALSE(HasButton("extraTime"));
}

TEST_F(Boosters, ExtraTimeOpensAtFiveSecondsOnceAPuzzleEvenAfterARetry) {
    Own(100, 1);
    Begin("Mate1,Mate1", "arrTimeLimits = 20");
    WaitForButton("extraTime");
    EXPECT_NEAR(SecondsLeft(), 5.4, 0.2);
    EXPECT_TRUE(HasText("+10s"));
    Tap("extraTime");
    EXPECT_NEAR(SecondsLeft(), 15.2, 0.5);

    Player().Move("a1a2");
    Tap("retry");
    WaitUntil([] { return SecondsLeft() < 3; }, "the last seconds");
    // The 100 coins would cover the price of 15, so the button is missing only because this puzzle
    // has had its extra time.
    EXPECT_FALSE(HasButton("extraTime"));

    Player().PlayPuzzle(Answer::Right);
    // A new puzzle may have its own. The stock is used up, so this one costs 15 of the 100 coins;
    // the retry came from stock.
    Tap("extraTime");
    EXPECT_THAT(Stock(), ElementsAre(1, 0, 0));
    EXPECT_EQ(Coins(), 85);
}

TEST_F(Boosters, AHintFollowsALongerMateAndCoolsDownBetweenItsMoves) {
    Own(100, 1);
    // White mates in two: d1d8 with check, the only reply f3f8, then d8f8. The hint has to give
    // the first move, and later the second from the position then on the board.
    Begin("Mate2",
          "arrTimeLimits = 30\n[Mate2]\nstrStartFen = 7k/p5pp/8/8/8/5r2/4K3/3R4 w - - 0 1\n"
          "strLegalMovesLAN = d1d8,d8f8\nstrCSVWinningMoveLAN = d8f8\nstrCSVAIResponseMoves = f3f8,(none)");
    Tap("hint");
    EXPECT_THAT(ArrowTargets(), ElementsAre("d8"));
    EXPECT_EQ(BoosterManager::BestMove(), "d1d8");
    EXPECT_FALSE(HasButton("hint"));

    Player().Move("d1d8");
    WaitForText("Ready in");
    EXPECT_THAT(ArrowTargets(), IsEmpty());
    Step(2.8);
    EXPECT_FALSE(HasButton("hint"));
    Tap("hint", 1);
    EXPECT_THAT(ArrowTargets(), ElementsAre("f8"));
    EXPECT_EQ(Coins(), 80);
}

TEST_F(Boosters, NoneStartsAtTheLastInstantAndNoArrowOutlastsItsPuzzle) {
    Begin("Mate1,Mate1");
    Player().WaitForTurn();
    WaitUntil([] { return SecondsLeft() < 1; }, "the last second");
    // The hint is taken with under a second left, so the puzzle runs out while it stands.
    Tap("hint");
    EXPECT_TRUE(HasButton("extraTime"));
    WaitUntil([] { return SecondsLeft() < 0.3F; }, "the last instant");
    EXPECT_FALSE(HasButton("extraTime"));
    Player().WaitForNextPuzzle();
    Player().WaitForTurn();
    // An arrow left over from the lost puzzle would show here, as no hint was asked for in this
    // one.
    EXPECT_THAT(ArrowTargets(), IsEmpty());
}

TEST_F(Boosters, OnlyWhatIsOfferedShowsAndIsToldOfTheOpponent) {
    // Moves the unlock to the second arena, which is why extra time is not offered in this battle.
    EditJson(kBoosterFile, [](Json& file) { file["extraTimeUnlockedAtArena"] = 2; });
    Begin("Coins", "[Coins]\noppResponseSeq = 0.1,h,0.05,l,0.05,r");
    WaitForText("Opponent used a retry");
    // This puzzle has no hint to offer, so none is reported for the opponent either, though the
    // retry is.
    EXPECT_EQ(log.Count("opp_used_hint"), 0);
    EXPECT_FALSE(IsOffered("hint"));
    EXPECT_TRUE(IsOffered("retry"));
    EXPECT_FALSE(IsOffered("extraTime"));
}

}  // namespace
}  // namespace torvik
