// The frame loop, and the owner of all process-wide state. One exists at a time; destroying it and making
// another is a restart. It knows no window: time and input are handed in, and a draw list is handed out.
#pragma once

#include <cstdint>

#include "engine/audio/AudioDevice.h"
#include "engine/base/ProcessState.h"
#include "engine/draw/DrawList.h"

namespace torvik {

class Engine {
public:
    // The devices outlive the Engine.
    struct Setup {
        // Without one, every character is taken to be equally wide.
        TextMeasurer* text = nullptr;
        // Without one, the game is silent.
        AudioDevice* audio = nullptr;
        std::uint64_t seed = 1;
        Vec2 pixelSize{540, 960};
    };

    Engine();
    explicit Engine(const Setup& setup);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    // Destroys the scenes, with their callbacks, and then the process state.
    ~Engine();

    // One frame: input, components, routines, tweens, end-of-frame waits, destructions, scene loads.
    void Step(float realSeconds);
    // Frames of a sixtieth of a second, at least one.
    void StepFor(float seconds);

    // Replaces the list's content with the screen as it stands.
    void Draw(DrawList& list) const;

private:
    ProcessStore state_;
};

}  // namespace torvik
