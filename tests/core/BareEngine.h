// An engine on a blank device whose clock the test moves, with no scene loaded.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/Services.h"
#include "core/DI.h"
#include "core/EventsModel.h"
#include "core/time/Dates.h"
#include "engine/Engine.h"
#include "engine/scene/Scenes.h"
#include "platform/Platform.h"
#include "tests/harness/Recorders.h"

namespace torvik {

class BareEngine : public testing::Test {
public:
    BareEngine() {
        ComposeServices();
        SetClock("04/06/2025 12:00:00");
    }

    // What the wall clock shows, three hours east of UTC.
    void SetClock(std::string_view localTime) {
        constexpr std::chrono::hours kOffset{3};
        clock = std::make_shared<ManualClock>(Dates::Parse(localTime).value() - kOffset, kOffset);
        Platform::Current().clock = clock;
    }

    // The component, started.
    template <class T, class... Args>
    T& Spawn(Args&&... args) {
        T& component = Scenes::Root().AddChild().Add<T>(std::forward<Args>(args)...);
        engine.Step(0);
        return component;
    }

    // For an interface of the platform that the test wants to watch.
    template <class T, class Interface>
    static T& Install(Facility<Interface>& facility) {
        const auto fake = std::make_shared<T>();
        facility = fake;
        return *fake;
    }

    harness::CapturedLog log;
    Engine engine;
    std::shared_ptr<ManualClock> clock;
};

}  // namespace torvik
