#include "backend/client/ReachabilityProbe.h"

#include <utility>

#include "backend/client/Exchange.h"
#include "backend/protocol/Api.h"

namespace torvik::backend {
namespace {

using namespace std::chrono_literals;
using std::chrono::steady_clock;

constexpr auto kInterval = 1s;
constexpr auto kPatience = 4s;
// The game reconnects its socket only after an outage, and looks for one every two seconds. So a socket that
// breaks counts as an outage of at least this long, however soon the server is back.
constexpr auto kShortestOutage = 2500ms;

}  // namespace

void ReachabilityProbe::Update() {
    const Moment now = steady_clock::now();
    if (std::exchange(brokenSockets_, exchange_.BrokenSockets()) != exchange_.BrokenSockets()) {
        outageEnd_ = now + kShortestOutage;
    }
    if (isAsking_ || now < nextQuestion_ || !exchange_.IsOn()) return;

    isAsking_ = true;
    exchange_.Request({.port = Port::kGame, .target = Route::kHealth}, kPatience,
                      [this](const Arrival& arrival) {
                          isAsking_ = false;
                          nextQuestion_ = steady_clock::now() + kInterval;
                          if (exchange_.IsOn()) isAnswering_ = arrival.kind == Arrival::Kind::Reply;
                      });
}

bool ReachabilityProbe::IsReachable() const {
    return isAnswering_ && steady_clock::now() >= outageEnd_;
}

}  // namespace torvik::backend
