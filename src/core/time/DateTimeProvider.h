// The server's clock: fetched every 20 seconds and carried on by real time in between. It stands at 1970
// until the first fetch succeeds.
#pragma once

#include <chrono>
#include <memory>
#include <string_view>
#include <vector>

#include "core/util/Containers.h"
#include "engine/scene/Component.h"
#include "support/Clock.h"

namespace torvik {

class DateTimeProvider final : public Component {
public:
    using Listener = DataPair<UtcTime, Action>;

    UtcTime GetCurrentTime() const { return serverTime(); }
    UtcTime serverTime() const { return fetched_ + std::chrono::round<TimeSpan>(sinceFetch_); }
    void SetServerTime(UtcTime time);
    void SyncServerTime();

    // A saved offset for testing dated content. It shows after the next fetch.
    void AddCheatOffset(TimeSpan offset);
    void ResetTimeCheat();

    // Calls back once, within a second of that time. The result is the handle for removal.
    Listener ListenTimeReach(UtcTime time, Action action);
    void ListenTimeReach(std::string_view date, Action action);
    void UnListenTimeReach(const Listener& listener);

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
    Task<> Fetch();
    void CallDueListeners();

    UtcTime fetched_;
    std::chrono::duration<double> sinceFetch_{};
    TimeSpan cheatOffset_{};
    float sinceSync_ = 0;
    float timeReachCheckElapsedTime_ = 0;
    std::vector<Listener> timeReachListeners_;
};

}  // namespace torvik
