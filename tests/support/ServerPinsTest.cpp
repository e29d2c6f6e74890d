// Which certificate a game trusts at a host, and what the player may do about one that it refuses.
#include <gtest/gtest.h>

#include <fstream>

#include "support/net/ServerPins.h"
#include "tests/harness/TempFolder.h"

namespace torvik {
namespace {

namespace fs = std::filesystem;

const std::string kHost = "192.0.2.7";
const std::string kTrusted(64, 'a');
const std::string kOffered(64, 'b');

void Remove(const fs::path& file) {
    fs::remove(file);
}

void TrustTheOffered(const fs::path& file) {
    std::ofstream(file) << kHost << ' ' << kOffered << '\n';
}

void AddAnotherHost(const fs::path& file) {
    std::ofstream(file, std::ios::app) << "192.0.2.8 " << std::string(64, 'c') << '\n';
}

struct Change {
    const char* name;
    // Done to the file while the server offers another certificate; none for leaving it alone.
    void (*edit)(const fs::path& file);
    bool isFromInvitation;
    bool canBeKept;
    // Whether the next connection is let through.
    bool isAdmitted;
};

class AChangedServer : public testing::TestWithParam<Change> {};

// As a new start would: what the file says now, and what the invitation named where it says nothing.
TEST_P(AChangedServer, IsTrustedOnceThePlayerHasChangedTheFile) {
    const Change& change = GetParam();
    const harness::TempFolder folder;
    const fs::path file = folder.Path() / (change.canBeKept ? "" : "gone") / "known-servers";
    ServerPins pins(file);
    if (change.isFromInvitation) {
        pins.Expect(kHost, kTrusted);
    } else {
        ASSERT_TRUE(pins.Admit(kHost, kTrusted));
    }
    EXPECT_FALSE(pins.Admit(kHost, kOffered));
    ASSERT_TRUE(pins.RefusalAt(kHost));
    EXPECT_EQ(pins.RefusalAt(kHost)->offered, kOffered);

    if (change.edit) change.edit(file);
    EXPECT_EQ(pins.Admit(kHost, kOffered), change.isAdmitted);
    EXPECT_EQ(pins.RefusalAt(kHost).has_value(), !change.isAdmitted);
    EXPECT_EQ(pins.PinOf(kHost), change.isAdmitted ? kOffered : kTrusted);
    if (change.isAdmitted) EXPECT_EQ(ServerPins(file).PinOf(kHost), kOffered) << "kept for the next start";
}

INSTANTIATE_TEST_SUITE_P(Files, AChangedServer,
                         testing::Values(Change{"LeftAlone", nullptr, false, true, false},
                                         Change{"Removed", Remove, false, true, true},
                                         Change{"GivenTheOffered", TrustTheOffered, false, true, true},
                                         Change{"ChangedForAnotherHost", AddAnotherHost, false, true, false},
                                         Change{"RemovedUnderAnInvitationThatNamedTheTrusted", Remove, true,
                                                true, false},
                                         Change{"NeverWritten", Remove, false, false, false}),
                         [](const auto& test) { return test.param.name; });

TEST(ServerPins, ARefusalStandsUntilTheServerShowsTheTrustedCertificateAgainAndIsToldOnce) {
    ServerPins pins;
    ASSERT_TRUE(pins.Admit(kHost, kTrusted));
    EXPECT_FALSE(pins.RefusalAt(kHost));
    for (int attempt = 0; attempt < 2; ++attempt) EXPECT_FALSE(pins.Admit(kHost, kOffered));
    EXPECT_TRUE(pins.TakeMismatch());
    EXPECT_FALSE(pins.TakeMismatch()) << "the same certificate again";
    EXPECT_TRUE(pins.RefusalAt(kHost)) << "but it still stands";
    EXPECT_FALSE(pins.RefusalAt("192.0.2.8"));

    EXPECT_TRUE(pins.Admit(kHost, kTrusted));
    EXPECT_FALSE(pins.RefusalAt(kHost));
}

}  // namespace
}  // namespace torvik
