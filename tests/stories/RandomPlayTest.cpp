// A player who does anything at all, from a fresh start, from the middle of the tutorial and from a late
// save. Throughout, nothing reaches the frame loop and no stored balance goes below zero; every so often, and
// at the end, the lobby is reached again. Short here, longer on demand:
//
//     TORVIK_RANDOM_ACTIONS=100000 TORVIK_RANDOM_SEED=7 test-stories --gtest_filter='*RandomPlay*'
//
// scripts/random-play shares a long run out over seeds and processes.
#include <fmt/ranges.h>

#include <cstdlib>
#include <iostream>

#include "tests/harness/GameTest.h"
#include "tests/harness/RandomPlayer.h"

namespace torvik {
namespace {

enum class Save { Fresh, MidTutorial, Late };

constexpr long kActions = 7000;
// A player who closes the game and opens it again, now and then.
constexpr int kRestartOdds = 2000;
constexpr long kHomeEvery = 1000;

// What the wallet, the stock and the ladder keep; none of it may go below zero.
constexpr std::array kBalances = {"progress-coins",
                                  "progress-trophy",
                                  "inventory-hintCount",
                                  "inventory-retryCount",
                                  "inventory-extraTimeCount",
                                  "progress-coinWallet",
                                  "progress-trophyWallet",
                                  "progress-xp",
                                  "lastBattleFee"};

std::string FullName() {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    return fmt::format("{}.{}", test.test_suite_name(), test.name());
}

long FromEnvironment(const char* name, long absent) {
    const char* value = std::getenv(name);
    return value && *value ? std::stol(value) : absent;
}

class RandomPlay : public GameTest, public testing::WithParamInterface<Save> {
protected:
    RandomPlay() {
        quietLobby = false;
        if (GetParam() == Save::MidTutorial) {
            SetPref("player-expertise", "MEDIUM");
            SetPref("progress-firstMatch", 1);
            SetPref("progress-matchCount", 2);
            SetPref("progress-node", "M_3");
        }
        if (GetParam() == Save::Late) {
            SetPref("player-expertise", "HARD");
            SetPref("progress-ftueComplete", 1);
            SetPref("progress-firstMatch", 1);
            SetPref("progress-matchCount", 40);
            SetPref("progress-node", "Duel");
            SetPref("progress-coins", 4000);
            SetPref("progress-trophy", 450);
            SetPref("inventory-hintCount", 4);
            SetPref("inventory-retryCount", 3);
            SetPref("inventory-extraTimeCount", 2);
        }
    }

    // Throws what it finds wrong.
    void Check() {
        if (Errors() > 0)
            throw std::runtime_error(
                fmt::format("Exceptions reached the frame loop:\n{}", fmt::join(log.Errors(), "\n")));
        for (const char* key : kBalances) {
            const auto value = Pref(key);
            if (value && std::holds_alternative<int>(*value) && std::get<int>(*value) < 0)
                throw std::runtime_error(fmt::format("{} is {}", key, std::get<int>(*value)));
        }
    }

    void Play(RandomPlayer& player, long action, long actions) {
        if (player.OnceIn(kRestartOdds)) {
            player.Note("(restart)");
            Restart();
        } else {
            player.Act(Drive());
        }
        Check();
        if (action % kHomeEvery == 0 || action == actions) {
            player.Note("(the way home)");
            player.GoHome(Drive());
            Check();
        }
    }
};

TEST_P(RandomPlay, KeepsTheGameWholeAndTheLobbyInReach) {
    const long actions = FromEnvironment("TORVIK_RANDOM_ACTIONS", kActions);
    const long seed = FromEnvironment("TORVIK_RANDOM_SEED", 1);
    options.seed = static_cast<std::uint64_t>(seed);
    Start();
    RandomPlayer player(static_cast<std::uint64_t>(seed));
    for (long action = 1; action <= actions; ++action) {
        try {
            Play(player, action, actions);
        } catch (const std::exception& error) {
            FAIL() << fmt::format(
                "{}\nat action {} of seed {}; the latest lines:\n  {}\nTo repeat it:\n  "
                "TORVIK_RANDOM_SEED={} TORVIK_RANDOM_ACTIONS={} test-stories --gtest_filter='{}'",
                error.what(), action, seed, fmt::join(player.LatestLines(), "\n  "), seed, action,
                FullName());
        }
    }
    std::cout << fmt::format("{} actions, {} battles; actions by scene: {}\n", actions,
                             IntPref("progress-matchCount"), player.Visits());
}

std::string NameOf(const testing::TestParamInfo<Save>& info) {
    constexpr std::array kNames = {"Fresh", "MidTutorial", "Late"};
    return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(From, RandomPlay, testing::Values(Save::Fresh, Save::MidTutorial, Save::Late),
                         NameOf);

}  // namespace
}  // namespace torvik
