// Saves what each frame wrote, and tells the player when the save was found damaged or cannot be written.
#pragma once

#include <filesystem>
#include <optional>

#include "platform/desktop/storage/SqlitePreferences.h"

namespace torvik {

class Autosave {
public:
    explicit Autosave(const std::filesystem::path& dataFolder);
    // Saves what is left, unless abandoned.
    ~Autosave();

    Preferences& Store() { return store_; }

    // Needs the Engine.
    void EndFrame(float seconds);
    // Nothing more is saved, as after a kill.
    void Abandon() { isAbandoned_ = true; }

private:
    bool TrySave();
    void AnnounceDamage();

    desktop::SqlitePreferences store_;
    bool mustAnnounceDamage_;
    // While saving fails.
    std::optional<float> secondsToRetry_;
    bool isAbandoned_ = false;
};

}  // namespace torvik
