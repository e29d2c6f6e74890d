/*
 * Checks how dates and spans are read and written as text, how cool-downs run on the local clock,
 * and how server time is fetched, kept running and listened to. The text checks need no engine,
 * while the others run on BareEngine. There the cool-downs follow a clock that the test sets by
 * hand, and server time moves with the engine's steps, starting from the reply of a faked
 * HttpClient.
 */
#include "core/saving/PreferenceStore.h"
#include "core/time/CoolDownHandler.h"
#include "core/time/DateTimeProvider.h"
#include "core/time/DateTimeUtils.h"
#include "engine/draw/Label.h"
#include "engine/input/Button.h"
#include "platform/services/HttpClient.h"
#include "tests/core/BareEngine.h"
#include "ui/widgets/CoolDownUnit.h"

namespace torvik {
namespace {

using namespace std::chrono;

// The same moment as 1709663400 in Unix seconds, which TimeService answers with, so a provider
// that has just heard the server stands exactly here.
constexpr UtcTime kMarch = sys_days(2024y / 3 / 5) + 18h + 30min;

TEST(DateTexts, AreDayFirstAndExact) {
    EXPECT_EQ(Dates::Parse("05/03/2024 18:30:00"), kMarch);
    EXPECT_EQ(Dates::Parse("05-03-2024 18:30:00"), kMarch);
    EXPECT_EQ(Dates::Format(kMarch), "05/03/2024 18:30:00");
    // Refused are year-first order, one-digit days, two kinds of separator in one date, a day that
    // February lacks, and hour 24.
    for (const char* bad : {"", "2024-03-05 18:30:00", "5/3/2024 18:30:00", "05-03/2024 18:30:00",
                            "30/02/2024 00:00:00", "05/03/2024 24:00:00"}) {
        EXPECT_EQ(Dates::Parse(bad), std::nullopt) << bad;
    }
}

TEST(DateTexts, SpansReadBackAndCountDown) {
    const TimeSpan span = 26h + 3min + 4500ms;
    // 26 h, 3 min and 4.5 s make one day and 02:03:04.5; the fraction takes seven digits and the
    // sign goes before the days.
    EXPECT_EQ(Dates::FormatSpan(-span), "-1.02:03:04.5000000");
    for (const TimeSpan each : {span, -span, TimeSpan(0), TimeSpan(90s), TimeSpan(days(400))}) {
        EXPECT_EQ(Dates::ParseSpan(Dates::FormatSpan(each)), each);
    }
    for (const char* bad : {"", ".", "x.00:00:00", "99999999999.00:00:00", "00:61:00"})
        EXPECT_EQ(Dates::ParseSpan(bad), std::nullopt) << bad;
    // A countdown drops the fraction, so 4.5 s shows as 04, and it leaves out the day part when
    // less than a day remains.
    EXPECT_EQ(Dates::FormatCountdown(span), "1 : 02:03:04");
    EXPECT_EQ(Dates::FormatCountdown(span - 24h), "02:03:04");
    EXPECT_EQ(Dates::FormatCountdown(-61s), "-00:01:01");
}

using CoolDowns = BareEngine;

TEST_F(CoolDowns, EndOnTheLocalClock) {
    const CoolDownModel hour{.key = "c", .hours = 1};
    const CoolDownModel day{.key = "c", .hours = 24};
    const CoolDownModel midnight{.key = "c", .days = 1, .midnightReset = true};
    for (const auto& [model, used, now, hasEnded] :
         {std::tuple{hour, "01/02/2025 10:00:00", "01/02/2025 10:59:59", false},
          std::tuple{hour, "01/02/2025 10:00:00", "01/02/2025 11:00:00", true},
          std::tuple{midnight, "31/01/2025 23:59:00", "01/02/2025 00:00:00", true},
          std::tuple{midnight, "01/02/2025 00:01:00", "01/02/2025 23:59:00", false},
          std::tuple{day, "31/12/2025 23:00:00", "01/01/2026 00:00:00", true}}) {
        // A saved time that can't be read counts as no cool-down at all. This also wipes what the
        // row before has saved under the same key, so that the first use succeeds in each row.
        PreferenceStore::SetString("transaction_cd_c", "unreadable");
        SetClock(used);
        ASSERT_TRUE(CoolDownHandler::UseItem(model));
        SetClock(now);
        EXPECT_EQ(CoolDownHandler::UseItem(model), hasEnded) << used << " to " << now;
    }
}

TEST_F(CoolDowns, AButtonCountsDownAndComesBackAtMidnight) {
    const CoolDownModel model{.key = "c", .days = 1, .midnightReset = true};
    SetClock("01/02/2025 23:59:57");
    Node& node = Scenes::Root().AddChild();
    Node& timer = node.AddChild();
    timer.Add<Label>();
    auto& tap = node.Add<Button>();
    auto& button = node.Add<CoolDownButton>(CoolDownButton::View{.button = tap,
                                                                 .timerText = timer.Add<TextTMP>(),
                                                                 .face = node.Add<Image>(),
                                                                 .toasterMessage = "Later"});
    node.Add<CoolDownUnit>(button, model);
    std::string toast;
    // UseItem both asks and starts the cool-down. If the second tap got through to this listener,
    // UseItem would return false and the expectation would fail.
    button.onClickListener.Subscribe(&node, [&] { EXPECT_TRUE(CoolDownHandler::UseItem(model)); });
    EventsModel::SHOW_BOTTOM_TOASTER.Subscribe(&node, [&](const std::string& text) { toast = text; });

    tap.onClick.Raise();
    EXPECT_EQ(timer.Get<Label>()->Text(), "00:00:03");
    tap.onClick.Raise();
    EXPECT_EQ(toast, "Later");
    // Midnight was three seconds away, so four seconds pass it. The steps that follow give the
    // widget time to notice and hide its timer.
    clock->Advance(4s);
    engine.StepFor(1.1F);
    EXPECT_FALSE(timer.IsActive());
}

// Answers any address at once with whatever `response` holds at that moment, so a test changes the
// server's mind by editing the body between steps.
struct TimeService final : HttpClient {
    Future<HttpResponse> Get(const std::string&, TimeSpan) override {
        return Future<HttpResponse>::Resolved(response);
    }
    HttpResponse response{.status = 200, .body = R"({"utc_timestamp": "1709663400"})"};
};

class ServerTime : public BareEngine {
public:
    TimeService& service = Install<TimeService>(Platform::Current().http);
};

TEST_F(ServerTime, RunsOnThroughBadRepliesAndJumpsAtTheNextGoodOne) {
    // Asked before the test spawns its provider: even a date in 2000 is not past yet, while text
    // that is no date counts as past.
    EXPECT_FALSE(DateTimeUtils::IsPastDate("01/01/2000 00:00:00"));
    EXPECT_TRUE(DateTimeUtils::IsPastDate("whenever"));
    const auto& time = Spawn<DateTimeProvider>();
    EXPECT_EQ(time.GetCurrentTime(), kMarch);

    for (const char* body : {"<html>", R"({"utc_timestamp": 1e300})", R"({"utc_timestamp": "nan"})"}) {
        service.response.body = body;
        engine.StepFor(20.5F);
    }
    // Three bad replies took 3 x 20.5 = 61.5 s, and the time has run on by just that much.
    EXPECT_EQ(floor<minutes>(time.GetCurrentTime()), kMarch + 1min);
    service.response.body = R"({"utc_timestamp": 1709667000})";
    engine.StepFor(20);
    EXPECT_EQ(floor<minutes>(time.GetCurrentTime()), kMarch + 1h);
}

TEST_F(ServerTime, APeriodOpensJustAfterItsDateAndIncludesItsEnd) {
    // The start is excluded and the end included: 0 ms is outside, 1 ms and exactly 1 h are
    // inside.
    for (const auto& [since, isInside] :
         {std::pair{0ms, false}, {1ms, true}, {1h, true}, {1h + 1ms, false}}) {
        DI::di().dateTimeProvider->SetServerTime(kMarch + since);
        EXPECT_EQ(DateTimeUtils::IsInTimePeriod("05/03/2024 18:30:00", 1h), isInside) << since.count();
    }
}

TEST_F(ServerTime, TheTestOffsetIsSavedUntilItIsReset) {
    Spawn<DateTimeProvider>().AddCheatOffset(days(30));
    EXPECT_EQ(PreferenceStore::GetString("timeCheatOffset"), R"("30.00:00:00")");
    // A second provider stands in for a restart and has to find the offset in the preferences.
    auto& restarted = Spawn<DateTimeProvider>();
    EXPECT_EQ(restarted.GetCurrentTime(), kMarch + days(30));
    restarted.ResetTimeCheat();
    EXPECT_EQ(restarted.GetCurrentTime(), kMarch);
    EXPECT_FALSE(PreferenceStore::HasKey("timeCheatOffset"));
}

TEST_F(ServerTime, CallsEachDueListenerOnceInOrder) {
    auto& time = Spawn<DateTimeProvider>();
    std::string calls;
    DateTimeProvider::Listener first;
    // The callback removes itself while listeners are being called, which must not make the next
    // one, due at the same moment, be skipped.
    first = time.ListenTimeReach(kMarch + 3s, {&time, [&] {
                                                   calls += 'a';
                                                   time.UnListenTimeReach(first);
                                               }});
    time.ListenTimeReach("05/03/2024 18:30:03", {&time, [&] { calls += 'b'; }});
    // Already due when registered, yet removed before any step, so 'c' must never appear.
    time.UnListenTimeReach(time.ListenTimeReach(kMarch, {&time, [&] { calls += 'c'; }}));
    engine.StepFor(2.9F);
    EXPECT_EQ(calls, "");
    engine.StepFor(5);
    EXPECT_EQ(calls, "ab");
}

}  // namespace
}  // namespace torvik
