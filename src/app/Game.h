// The composition root: one running game with its saves, its services and its Engine, whether a window or the
// driver works it. Destroying it and making another on the same data folder is a restart.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/Autosave.h"
#include "app/Options.h"
#include "engine/Engine.h"
#include "platform/desktop/storage/DataFolder.h"
#include "platform/desktop/storage/LogFile.h"

namespace torvik {

class ServerPins;

namespace backend {
class Backend;
class Services;
}  // namespace backend

class Game {
public:
    // What the window or the driver supplies. All of it outlives the Game.
    struct Host {
        const desktop::DataFolder& dataFolder;
        Clock& clock;
        TextMeasurer& text;
        AudioDevice* audio = nullptr;
        Vec2 pixelSize;
        std::function<void(const std::string&)> copyToClipboard = [](const std::string&) {};
    };

    // Ends with the first scene loaded. Throws, with a message for the player, when it cannot start.
    Game(const Options& options, const Host& host);
    ~Game();

    // One frame: the services' answers, the Engine's step, and one save of whatever was written.
    void Step(float seconds);
    void Draw(DrawList& list) const { engine_.Draw(list); }

    void SetNetworkOn(bool isOn);
    // Nothing more is saved, as after a kill.
    void Abandon() { autosave_.Abandon(); }
    // Null when playing through a server.
    const std::shared_ptr<backend::Backend>& Backend() const { return backend_; }

private:
    void FillPlatform(const Options& options, const Host& host);

    desktop::LogFile log_;
    std::shared_ptr<Settings> settings_;
    Autosave autosave_;
    std::shared_ptr<backend::Backend> backend_;
    std::shared_ptr<ServerPins> pins_;  // only through a server
    std::unique_ptr<backend::Services> services_;
    // Last, so that the scenes' parting callbacks can still save and send.
    Engine engine_;
};

// What the window shows while the Game is being made. It uses an Engine of its own, so no Game may exist.
DrawList LaunchPicture(const Options& options, TextMeasurer& text, Vec2 pixelSize);

// assets/<kind>. Throws when it is missing.
std::filesystem::path AssetFolder(std::string_view kind);
// The one the options name, or the user's own.
desktop::DataFolder OpenDataFolder(const Options& options);

}  // namespace torvik
