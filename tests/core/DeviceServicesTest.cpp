/*
 * Tries the small device services one at a time on the bare engine. A test that needs the platform
 * installs its own fake of one interface, spawns the component and raises an event or calls it,
 * then counts what reached the fake or the log. The version and link rules are plain functions and
 * need no engine.
 */
#include "core/device/AppReviewManager.h"
#include "core/device/DeepLinkService.h"
#include "core/device/HapticsManager.h"
#include "core/device/NotificationManager.h"
#include "core/device/VersionChecker.h"
#include "platform/device/Device.h"
#include "tests/core/BareEngine.h"

namespace torvik {
namespace {

using DeviceServices = BareEngine;

TEST(Versions, CompareByTheirFirstThreeNumbers) {
    using enum VersionChecker::ComparisonResult;
    // Numbers are compared as numbers, so 1.10.0 beats 1.2.3. A suffix or a fourth number is
    // ignored, too few parts are a format error, and a part that is no number or too large for an
    // integer is a numeric one.
    for (const auto& [current, latest, result] : {std::tuple{"1.2.3", "1.10.0", LatestIsGreater},
                                                  {"2.0.0", "1.99.99", CurrentIsGreater},
                                                  {"1.2.3-beta", "1.2.3.9", VersionsAreEqual},
                                                  {"1.2.3", "", InvalidVersionFormat},
                                                  {"1.2", "1.2.3", InvalidVersionFormat},
                                                  {"1.2.3", "1.2.x", InvalidNumericComponent},
                                                  {"1.2.3", "99999999999.0.0", InvalidNumericComponent}}) {
        EXPECT_EQ(VersionChecker::CompareVersions(current, latest), result)
            << current << " against " << latest;
    }
}

TEST(AppLinkWrappers, AreTakenOffOnlyWholeDynamicLinks) {
    // The result is what stands between the first question mark and the ampersand, with the inner
    // link's own question mark kept.
    EXPECT_EQ(DeepLinkService::Unwrap("https://a.dyn/?link=https://b?r~1$l~E&apn=x", ".dyn"),
              "link=https://b?r~1$l~E");
    for (const char* link : {"https://b?r~1$l~E&x", "https://a.dyn/?link=b&x?y"})
        EXPECT_EQ(DeepLinkService::Unwrap(link, ".dyn"), link);
}

TEST_F(DeviceServices, SwitchingHapticsOffCutsAPatternShortAndIsRemembered) {
    struct Counted final : Haptics {
        void PlayConstant(float, float, float) override { ++pulses; }
        int pulses = 0;
    };
    const auto& motor = Install<Counted>(Platform::Current().haptics);
    auto& haptics = Spawn<HapticsManager>();
    EventsModel::Vibrate.Raise(HapticType::Failure);
    engine.StepFor(3);
    EXPECT_EQ(motor.pulses, 3);

    EventsModel::Vibrate.Raise(HapticType::HeartBeat);
    // Stops in the middle of the heartbeat, when some of its pulses have been played and others
    // are still to come.
    engine.StepFor(0.7F);
    haptics.EnableHaptics(false);
    EventsModel::Vibrate.Raise(HapticType::Success);
    engine.StepFor(3);
    // Three pulses from the failure pattern, two from the heartbeat before it was cut short, and
    // none from the success raised while haptics are off.
    EXPECT_EQ(motor.pulses, 5);
    // A second manager starts from the stored setting, so this proves that the choice was saved
    // and not just held by the first one.
    EXPECT_FALSE(Spawn<HapticsManager>().isHapticsEnabled());
}

TEST_F(DeviceServices, TheTutorialsEndSchedulesFiveReminders) {
    struct Scheduled final : Notifications {
        void Schedule(const Reminder& reminder) override {
            // Milliseconds from now until the reminder fires, cut down to whole seconds.
            delays.push_back((reminder.fireTime - Platform::Current().clock->Now()).count() / 1000);
        }
        std::vector<long> delays;
    };
    const auto& scheduled = Install<Scheduled>(Platform::Current().notifications);
    Spawn<NotificationManager>();
    DI::di().adCooldownManager.reset();
    EventsModel::ALL_PREREQUISITES_READY.Raise();
    EventsModel::FTUE_COMPLETE.Raise();
    // In seconds, each one minute past a round span: five minutes, then 1, 12, 24 and 36 hours.
    // The order of scheduling counts as well.
    EXPECT_THAT(scheduled.delays, testing::ElementsAre(360, 3660, 43260, 86460, 129660));
}

TEST_F(DeviceServices, AReviewThatTheStoreRefusesIsOnlyLogged) {
    struct Refusing final : ReviewPrompt {
        Future<std::string> RequestReviewInfo() override { throw std::runtime_error("no store"); }
        // Throws an error of its own, so going on to launch after the refused request would not
        // pass unnoticed. The log must hold exactly one error, the one about the request.
        Future<> Launch(const std::string&) override {
            throw std::logic_error("launched without information");
        }
    };
    Install<Refusing>(Platform::Current().reviewPrompt);
    Spawn<AppReviewManager>(Spawn<GoogleIAReviewManager>()).RequestReview();
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("Error requesting review flow")));
}

}  // namespace
}  // namespace torvik
