/*
 * Checks the limit on sign-ups without a server or a clock: each call is given its time, so hours
 * pass at once. Take turns a refusal into its status, so one comparison covers both outcomes.
 */
#include "backend/SignUpRation.h"

#include <gtest/gtest.h>

#include "backend/Refusal.h"

namespace torvik::backend {
namespace {

using namespace std::chrono_literals;

// Gives the status of taking one: 200, or the refusal's.
int Take(SignUpRation& ration, const std::string& address, UtcTime now) {
    try {
        ration.Take(address, now);
        return HttpStatus::kOk;
    } catch (const Refusal& refusal) {
        return refusal.Status();
    }
}

TEST(SignUpRationTest, AnAddressHasAnHoursWorthAtOnceAndThenATrickle) {
    const UtcTime start = std::chrono::sys_days(std::chrono::year(2031) / 3 / 12) + 10h;
    SignUpRation ration(20);
    for (int i = 0; i < 20; ++i) ASSERT_EQ(Take(ration, "198.51.100.7", start + i * 1s), 200) << i;
    EXPECT_EQ(Take(ration, "198.51.100.7", start + 20s), HttpStatus::kTooManyRequests);
    EXPECT_EQ(Take(ration, "198.51.100.8", start + 20s), 200) << "each address has its own";
    EXPECT_EQ(Take(ration, "", start + 20s), 200) << "a caller in the same process is not rationed";

    try {
        // 20 an hour is one every 3 minutes; 159 seconds of the first wait are left, rounded up to
        // 3 minutes.
        ration.Take("198.51.100.7", start + 21s);
        FAIL();
    } catch (const Refusal& refusal) {
        EXPECT_STREQ(refusal.what(), "Too many new accounts from this address. Try again in 3 minutes.");
    }
    // The one regained is taken here, and a minute later only a third of the next has come back.
    EXPECT_EQ(Take(ration, "198.51.100.7", start + 3min), 200);
    EXPECT_EQ(Take(ration, "198.51.100.7", start + 4min), HttpStatus::kTooManyRequests);
    // After two hours the whole allowance is back.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Take(ration, "198.51.100.7", start + 2h + i * 1s), 200) << i;
}

}  // namespace
}  // namespace torvik::backend
