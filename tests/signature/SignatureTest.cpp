// The signature of the game's behaviour: a seeded whole game, played as a player would, and what it saw
// summed up in one digest. Random play from a fresh start runs through the tutorial and several battles,
// then a live battle is played against a second player whom the backend referees. Every answer of `look`
// along the way goes into the digest, so any change of a text, a button, a position or a board shows. A
// change that claims to change no behaviour leaves it as it was, and CI holds it to the lines kept in
// tests/signature/expected.txt:
//
//     scripts/digest --check
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cstdint>
#include <iostream>
#include <nlohmann/json.hpp>

#include "driver/Commands.h"
#include "support/Paths.h"
#include "tests/harness/RandomPlayer.h"
#include "tests/online/LiveTest.h"

namespace torvik {
namespace {

// 64-bit FNV-1a: enough to tell one run from another, and the same on every machine.
class Digest {
public:
    void Add(std::string_view text) {
        for (const char c : text) hash_ = (hash_ ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
        hash_ = (hash_ ^ 0xffU) * 0x100000001b3ULL;
        ++parts_;
    }
    std::string Hex() const { return fmt::format("{:016x}", hash_); }
    long Parts() const { return parts_; }

private:
    std::uint64_t hash_ = 0xcbf29ce484222325ULL;
    long parts_ = 0;
};

constexpr std::uint64_t kSeed = 1;
constexpr long kActions = 4000;
constexpr long kHomeEvery = 1000;
constexpr int kRestartOdds = 1500;

// What the player keeps, read at the end of each part.
constexpr std::array kKept = {"progress-coins",       "progress-trophy",          "progress-xp",
                              "progress-level",       "progress-matchCount",      "inventory-hintCount",
                              "inventory-retryCount", "inventory-extraTimeCount", "progress-node"};

// The privacy page's address names the folder of this checkout, which a clone elsewhere must not change.
void AddLook(Digest& digest, Driver& driver) {
    std::string look = Execute(driver, "look").dump();
    const std::string project = ProjectFolder().string();
    for (std::size_t at = look.find(project); at != std::string::npos; at = look.find(project, at))
        look.replace(at, project.size(), "PROJECT");
    digest.Add(look);
}

template <class Test>
void AddKept(Digest& digest, Test& test) {
    for (const char* key : kKept) {
        const auto value = test.Pref(key);
        const std::string shown = !value ? std::string("null")
                                  : std::holds_alternative<int>(*value)
                                      ? std::to_string(std::get<int>(*value))
                                      : std::get<std::string>(*value);
        digest.Add(fmt::format("{}={}", key, shown));
    }
}

void Print(std::string_view part, const Digest& digest, std::string_view summary) {
    std::cout << fmt::format("signature {}: {} ({} looks; {})\n", part, digest.Hex(), digest.Parts(), summary)
              << std::flush;
}

class Signature : public GameTest {};

TEST_F(Signature, OfRandomPlayFromAFreshStart) {
    quietLobby = false;
    options.seed = kSeed;
    Start();
    RandomPlayer player(kSeed);
    Digest digest;
    for (long action = 1; action <= kActions; ++action) {
        if (player.OnceIn(kRestartOdds)) {
            Restart();
        } else {
            player.Act(Drive());
        }
        if (action % kHomeEvery == 0) player.GoHome(Drive());
        AddLook(digest, Drive());
    }
    AddKept(digest, *this);
    ASSERT_EQ(Errors(), 0);
    Print("random play", digest,
          fmt::format("{} actions, {} battles, {} coins", kActions, IntPref("progress-matchCount"),
                      IntPref("progress-coins")));
}

class LiveSignature : public LiveTest {};

TEST_F(LiveSignature, OfARefereedLiveBattle) {
    options.seed = kSeed;
    Digest digest;
    StartLiveBattle();
    AddLook(digest, Drive());
    for (int index = 0; index < std::ssize(Battle().battleConfig.puzzles); ++index) {
        Solve(index);
        AddLook(digest, Drive());
    }
    const MatchStatsData& result = Result();
    Step(3);
    AddLook(digest, Drive());
    AddKept(digest, *this);
    ASSERT_EQ(Errors(), 0);
    Print("live battle", digest,
          fmt::format("{} to {}, {} coins", result.PlayerScore, result.OpponentScore,
                      IntPref("progress-coins")));
}

}  // namespace
}  // namespace torvik
