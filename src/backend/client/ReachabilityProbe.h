// Tells whether a server across the network is answering, by asking it every second without waiting.
#pragma once

#include <chrono>

namespace torvik::backend {

class Exchange;

class ReachabilityProbe {
public:
    explicit ReachabilityProbe(Exchange& exchange) : exchange_(exchange) {}

    // Once a frame.
    void Update();
    // True until it learns otherwise, so that a start need not wait for the first answer.
    bool IsReachable() const;

private:
    using Moment = std::chrono::steady_clock::time_point;

    Exchange& exchange_;
    bool isAnswering_ = true;
    bool isAsking_ = false;
    Moment nextQuestion_{};
    int brokenSockets_ = 0;
    Moment outageEnd_{};
};

}  // namespace torvik::backend
