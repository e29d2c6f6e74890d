// The budget for a crowded 12 x 12 board is 50 microseconds.
#include <benchmark/benchmark.h>

#include "match/board/LegalMovesUtils.h"
#include "support/Log.h"

namespace torvik {
namespace {

// Times LegalMovesUtils::Generate on one fixed position, given as text, so reading that text is
// part of the cost. The log filter is set first, and the moves are counted outside the timed loop.
void MovesOfACrowdedBoard(benchmark::State& state) {
    Log::SetFilter(Log::Level::Error);
    const std::string fen =
        "c2X2c2X1c/1R2c2B2c1/2c2N2c2X/X2Q2c2R2/1c2X2N2c1/2B2c2X2c/c2N2Q2c2/1X2c2B2X1/2R2X2c2N/c2c2K2c2/"
        "1P1P1c1P1P1c/R2X1B2Q2R w - - 0 1";
    for (auto _ : state) benchmark::DoNotOptimize(LegalMovesUtils::Generate(fen));
    state.counters["moves"] = static_cast<double>(LegalMovesUtils::Generate(fen).size());
}
BENCHMARK(MovesOfACrowdedBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace torvik
