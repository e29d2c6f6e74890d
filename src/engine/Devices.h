// The devices that the Engine was given, for the engine's own components.
#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/draw/DrawList.h"

namespace torvik {

struct Devices {
    TextMeasurer* text = nullptr;
    AudioDevice* audio = nullptr;
};

}  // namespace torvik
