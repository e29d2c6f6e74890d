#pragma once

#include <algorithm>

#include "tests/harness/GameTest.h"

namespace torvik {

// Taps through whatever is on screen, as an impatient player would, taking `ways` when nothing is in the way.
inline void TapThrough(GameTest& game, const std::function<bool()>& holds,
                       std::initializer_list<const char*> ways) {
    std::vector<const char*> names{"medium", "claim", "answer1", "next", "ok", "close"};
    names.insert(names.end(), ways);
    for (int tries = 0; tries < 400 && !holds(); ++tries) {
        const auto found =
            std::ranges::find_if(names, [&](const char* name) { return game.HasButton(name); });
        if (found != names.end()) game.Drive().Tap(*found);
        game.Step(0.25);
    }
    game.WaitUntil(holds, "a way on");
}

}  // namespace torvik
