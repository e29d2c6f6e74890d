// The fixture of online play: the whole game, of a player who is past the scripted battles.
#pragma once

#include "core/DI.h"
#include "online/battle/PVPGameManager.h"
#include "online/client/NakamaClient.h"
#include "tests/harness/Veteran.h"

namespace torvik {

class OnlineTest : public VeteranTest {
public:
    static NakamaClient& Server() { return *DI::di().nakamaClient; }
    static PVPGameManager& Battle() { return *DI::di().pvpGameManager; }

    // Runs frames until the task has ended.
    template <class T>
    T Await(Task<T> task) {
        std::optional<T> result;
        Server().Run([&]() -> Task<> { result = co_await task; });
        WaitUntil([&] { return result.has_value(); }, "the call's answer");
        return *result;
    }
};

}  // namespace torvik
