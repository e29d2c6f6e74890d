#pragma once

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/base/Faults.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"

namespace torvik {

// An engine whose pixels are canvas units, and a diary for callbacks to write in.
class EngineTest : public testing::Test {
protected:
    static Node& AddNode(std::string name = {}) { return Scenes::Root().AddChild(std::move(name)); }
    void Frame() { engine.StepFor(0); }
    Action Note(Object& owner, std::string entry) {
        return {&owner, [this, entry] { diary.push_back(entry); }};
    }
    std::vector<std::string> TakeDiary() { return std::exchange(diary, {}); }

    std::vector<std::string> diary;
    Engine engine{{.pixelSize = {1080, 1920}}};
};

}  // namespace torvik
