// How many kills a test makes, and from which seed. CI makes a few; TORVIK_KILLS and TORVIK_KILLS_SEED ask
// for more, as scripts/kills does. The same seed makes the same choices again.
#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

namespace torvik::kills {

struct Plan {
    int count = 0;
    std::uint64_t seed = 1;

    static Plan Read(int inCi) {
        Plan plan{inCi, 1};
        if (const char* count = std::getenv("TORVIK_KILLS")) plan.count = std::stoi(count);
        if (const char* seed = std::getenv("TORVIK_KILLS_SEED")) plan.seed = std::stoull(seed);
        return plan;
    }

    // What to run to see a failure again.
    std::string Reproducer() const {
        const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
        return fmt::format("TORVIK_KILLS={} TORVIK_KILLS_SEED={} build-test/test-kills --gtest_filter={}.{}",
                           count, seed, test.test_suite_name(), test.name());
    }
};

// Seeded draws.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : engine_(seed) {}

    // From `low` to `high`, both included.
    int Between(int low, int high) { return std::uniform_int_distribution(low, high)(engine_); }
    bool OneIn(int n) { return Between(1, n) == 1; }
    double Seconds(double low, double high) { return std::uniform_real_distribution(low, high)(engine_); }
    template <class Items>
    const auto& Pick(const Items& items) {
        return items.at(static_cast<std::size_t>(Between(0, static_cast<int>(std::size(items)) - 1)));
    }

private:
    std::mt19937_64 engine_;
};

}  // namespace torvik::kills
