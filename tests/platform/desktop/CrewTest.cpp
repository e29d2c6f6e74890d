#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

#include "platform/desktop/draw/Crew.h"

namespace torvik::desktop {
namespace {

// Batch after batch, as frames give them: a helper that wakes late must not run a job twice, nor one of the
// batch before.
TEST(Crew, RunsEveryJobOnceInBatchAfterBatch) {
    for (const int helpers : {0, 1, 3}) {
        Crew crew(helpers);
        for (std::size_t count : {0U, 1U, 2U, 7U, 64U, 3U, 500U}) {
            std::vector<std::atomic<int>> runs(count);
            crew.ForEach(count, [&](std::size_t i) { runs.at(i).fetch_add(1); });
            for (std::size_t i = 0; i < count; ++i)
                ASSERT_EQ(runs[i].load(), 1) << helpers << " " << count << " " << i;
        }
    }
}

TEST(Crew, AFailureIsThrownToTheCallerAfterTheRestHaveRun) {
    Crew crew(2);
    std::atomic<int> ran = 0;
    EXPECT_THROW(crew.ForEach(40,
                              [&](std::size_t i) {
                                  ++ran;
                                  if (i == 13) throw std::runtime_error("13");
                              }),
                 std::runtime_error);
    EXPECT_EQ(ran.load(), 40);
    crew.ForEach(5, [&](std::size_t) { ++ran; });
    EXPECT_EQ(ran.load(), 45);
}

}  // namespace
}  // namespace torvik::desktop
