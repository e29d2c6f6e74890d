// The host of routines that belong to no screen. It also reports the game gaining and losing focus.
#pragma once

#include <map>
#include <string>

#include "engine/scene/Component.h"

namespace torvik {

class MonoUtils final : public Component {
public:
    Routine StartRoutineFunc(Task<> routine) { return Run(std::move(routine)); }
    // Replaces the routine that runs under that key.
    Routine StartRoutineFunc(const std::string& key, Task<> routine);
    void StopRoutineFunc(const std::string& key);

    Routine WaitAndDo(float delay, Action action) { return Run(WaitAndDoAction(delay, std::move(action))); }
    // The same, for the caller to run.
    static Task<> WaitAndDoAction(float delay, Action action);

private:
    void OnCreated() override;
    void OnFocusChanged(bool hasFocus) override;

    std::map<std::string, Routine> routines_;
};

}  // namespace torvik
