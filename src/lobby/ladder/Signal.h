// A callback that a routine can wait for. What follows the wait ends with the routine when that is stopped,
// which the body of a plain callback would not.
#pragma once

#include "engine/async/Waits.h"
#include "engine/base/Callback.h"

namespace torvik {

class Signal {
public:
    Action Sender() const {
        return Action::Unowned([sent = sent_] { sent.Resolve(); });
    }
    bool IsSent() const { return sent_.GetFuture().IsReady(); }
    Future<> Sent() const { return sent_.GetFuture(); }

private:
    Promise<> sent_;
};

}  // namespace torvik
