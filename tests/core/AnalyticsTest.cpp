/*
 * Sends events through the builders and reads what reaches the analytics service. LastEvent stands
 * in for that service and keeps just the newest payload and user properties, so a test sets up the
 * saver or the counters, sends, and must look before it sends again. Several tests depend on
 * events sent earlier in the same test, because the counters carry values from one event to the
 * next.
 */
#include "core/GameRuntimeData.h"
#include "core/MatchWideState.h"
#include "core/MonoUtils.h"
#include "core/analytics/AWSEventsManager.h"
#include "core/analytics/AnalyticsProgressSaver.h"
#include "core/analytics/EventData.h"
#include "core/saving/ProgressSaver.h"
#include "engine/input/Input.h"
#include "online/client/ArenaUpdate.h"
#include "platform/services/Reporting.h"
#include "support/Json.h"
#include "tests/core/BareEngine.h"

namespace torvik {
namespace {

using namespace AnalyticsEventBuilders;

struct LastEvent final : AnalyticsService {
    void SetUserProperties(const Json& properties) override { user = properties; }
    void LogEvent(std::string_view, const Json& sent) override { payload = sent; }

    Json user;
    Json payload;
};

class Analytics : public BareEngine {
public:
    // Members are initialized before this body, so LastEvent is already installed when the manager
    // starts.
    Analytics() { Spawn<AWSEventsManager>(); }

    // Its own properties: those before the first common one.
    std::string Sent(const EventData& event) const {
        event.Send();
        const std::string properties = DumpJson(last.payload["event_data"]);
        // Drops the opening brace and cuts before the comma that leads to game_id. From
        // {"a":1,"game_id":... the comma is found at 6, and five characters from position 1 give
        // "a":1.
        return properties.substr(1, properties.find(",\"game_id\"") - 1);
    }

    LastEvent& last = Install<LastEvent>(Platform::Current().analytics);
    ProgressSaver& saver = *DI::di().progressSaver;
    AnalyticsProgressSaver& counters = *DI::di().analyticsProgressSaver;
};

TEST_F(Analytics, BuildersLeaveOutWhatIsEmptyAndKeepOrDropTheSign) {
    const std::string head = R"("transaction_name":"n","transaction_type":"t","economy_type":"e",)";
    // Coins of -30 keep their sign when sourced, and the zero between them and the hints leaves no
    // property behind. The sunk event below turns -5 into 5.
    EXPECT_EQ(Sent(BuildCurrencySourced("n", "t", "e", -30, 0, 2)),
              head + R"("gc_1_ingame":-30,"hint_count":2)");
    EXPECT_EQ(Sent(BuildCurrencySunkForEconomy("n", "t", "e", 0, -5)), head + R"("trophy_count":5)");
    EXPECT_EQ(Sent(BuildCurrencySunkForInventory(1, 0, 3)), R"("hints_count":1,"extra_time_count":3)");
    EXPECT_EQ(Sent(BuildScreenView("s", "l")), R"("screen_name":"s","event_location":"l")");
}

TEST_F(Analytics, AnEventsOwnValuesWinOverTheCommonOnes) {
    GameRuntimeData::UpdateBigMilestone("BM_3");
    counters.SetChapterCount(2);
    // The counters say chapter 2, but the event brings its own 9, which wins in the payload alone;
    // the user properties still report 2. A duration of 75 seconds is written as 00:01:15.
    EXPECT_EQ(Sent({"puzzle_end", {{"current_chapter", 9}, {"match_time", std::chrono::seconds(75)}}}),
              R"("current_chapter":9,"match_time":"00:01:15")");
    const Json& data = last.payload["event_data"];
    // Arena ids count from zero and the reported arena from one, so BM_3 becomes 4.
    EXPECT_EQ(data["current_arena"], 4);
    EXPECT_EQ(data["is_testdevice"], "0");
    // The fixture's clock shows noon at three hours east of UTC, so the timestamp is nine o'clock.
    EXPECT_EQ(data["server_timestamp"], "04/06/2025 09:00:00");
    EXPECT_THAT(data["session_id"].get<std::string>(),
                testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_EQ(last.user["current_chapter"], 2);
    EXPECT_FALSE(last.user.contains("ingame_name"));
}

TEST_F(Analytics, ACurrencyEventReportsTheBalanceFromBeforeIt) {
    saver.SetCoins(100);
    Build_UI_CLICK_Event("b", "l").Send();
    // Each event reports the balance known at the event before it. The click above records 100, so
    // the event sent at 70 reports 100, and the one sent at 40 reports 70.
    for (const auto& [coins, reported] : {std::pair{70, 100}, {40, 70}}) {
        saver.SetCoins(coins);
        BuildCurrencySunkForEconomy("n", "t", "e", 30).Send();
        EXPECT_EQ(last.user["gc_1_ingame_wallet"], reported);
    }
}

TEST_F(Analytics, AnEventBeforeTheWalletIsSeededReportsEmptyBalances) {
    Build_UI_CLICK_Event("b", "l").Send();
    EXPECT_EQ(counters.coinWallet(), 0);
    EXPECT_EQ(counters.trophyWallet(), 0);
    EXPECT_EQ(last.user["gc_1_ingame_wallet"], 0);
    EXPECT_EQ(last.user["trophy_wallet"], 0);
}

TEST_F(Analytics, TwoEventsCorrectTheChapterCounters) {
    saver.SetMatchCount(7);
    for (const auto& [puzzle, chapter] : {std::pair{0, 7}, {5, 7}, {3, 8}}) {
        counters.SetChapterLevelCount(puzzle);
        EventData{"ab_test_impression"}.Send();
        EXPECT_EQ(last.user["current_chapter"], chapter);
    }
    EventData{"match_end_stats"}.Send();
    EXPECT_EQ(last.payload["event_data"]["current_chapter_level"], 3);
    // The event carries the level count of 3 as it was set, while the user property sent along
    // with it is one lower.
    EXPECT_EQ(last.user["current_chapter_level"], 2);
}

TEST_F(Analytics, FocusEventsSayWhereThePlayerIs) {
    Spawn<MonoUtils>();
    // Posts the focus change and steps the engine by zero seconds, so the input is handled without
    // any time passing. The returned location belongs to that one event.
    const auto locationOnFocus = [&](bool hasFocus) {
        Input::Post(Input::Focus{hasFocus});
        engine.Step(0);
        EXPECT_EQ(last.payload["event_name"], hasFocus ? "focus_in" : "focus_out");
        return last.payload["event_data"]["event_location"];
    };
    EXPECT_EQ(locationOnFocus(false), "unknown");
    for (const char* name : {"MainMenuScene", "SelfProfile"}) Scenes::Register(name, [](Node&) {});
    // Loading a scene would otherwise take the component's node away, and no further focus event
    // would be sent.
    Scenes::KeepAcrossLoads(DI::di().monoUtils->GetNode());
    Scenes::Load("MainMenuScene");
    Scenes::LoadAdditive("SelfProfile");
    engine.Step(0);
    EXPECT_EQ(locationOnFocus(true), "player_profile_screen");
    // The profile scene is still loaded, yet the open hint decides the location: it comes before
    // the scene.
    OndrixUtils::Match().isOOCHintActive = true;
    EXPECT_EQ(locationOnFocus(false), "ooc_hint_booster");
}

}  // namespace
}  // namespace torvik
