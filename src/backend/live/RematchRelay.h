// After a battle: carries one player's wish for a rematch to the other, and the outcome to both.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "backend/live/Table.h"

namespace torvik::backend {

class RematchRelay {
public:
    // `openRematch` makes the new match and gives its id.
    RematchRelay(const Table& table, std::function<std::string()> openRematch)
        : table_(table), openRematch_(std::move(openRematch)) {}

    void Request(Side side, UtcTime now);
    // The player has left the result screen: a request of either side is off, and later ones are turned down.
    void Withdraw(Side side);
    void Respond(Side side, bool accepts);
    void Tick(UtcTime now);

private:
    void Agree();
    void CallOff(const char* reason);

    const Table& table_;
    std::function<std::string()> openRematch_;
    std::optional<Side> asker_;
    UtcTime deadline_{};
    std::array<bool, 2> hasWithdrawn_{};
    std::array<int, 2> requests_{};
    bool isAgreed_ = false;
};

}  // namespace torvik::backend
