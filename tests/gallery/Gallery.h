// The gallery visits every screen and popup. As a test it shows that each can be reached and drawn;
// scripts/gallery also has it keep the pictures, by naming a folder and a window size in the environment.
#pragma once

#include <fmt/format.h>

#include <cstdlib>

#include "core/EventsModel.h"
#include "core/popups/PopupType.h"
#include "economy/rewards/RewardPopupModels.h"
#include "tests/stories/TapThrough.h"

namespace torvik {

// The worst cases for any layout.
inline constexpr const char* kWidestName = "WWWWWWWWW";
inline constexpr int kSixDigits = 888'888;

// Adds a camera to one of the game's fixtures.
template <class Fixture>
class Gallery : public Fixture {
protected:
    Gallery() {
        // A Saturday, when there are daily packs on sale.
        this->startDate = std::chrono::sys_days(std::chrono::year(2027) / 3 / 6) + std::chrono::hours(12);
        if (const char* size = std::getenv("GALLERY_SIZE")) {
            const std::string text = size;
            this->options.size = Vec2{std::stof(text), std::stof(text.substr(text.find('x') + 1))};
        }
    }

    // `after` is the time that things get to come to rest.
    void Shot(std::string_view name, double after = 0.6) {
        this->Step(after);
        if (const auto file = FileFor(name)) return this->Drive().Shot(*file);
        this->Drive().Picture();
    }

    // Nothing when the pictures are not kept.
    static std::optional<std::string> FileFor(std::string_view name) {
        const char* folder = std::getenv("GALLERY_FOLDER");
        if (!folder) return std::nullopt;
        return fmt::format("{}/{}.png", folder, name);
    }

    void TapAndShoot(std::string_view button, std::string_view name, double after = 0.6) {
        this->Tap(button);
        Shot(name, after);
    }

    void ShootPopup(std::string_view name, PopupType type, const std::any& model = {}) {
        EventsModel::ShowPopup.Raise(type, model);
        Shot(name, 1);
        EventsModel::CLOSE_POPUP.Raise();
        this->Step(0.5);
    }

    // Turns the wheel over the middle of the window.
    void Scroll(float notches) {
        this->Drive().Post(Input::PointerMove{this->options.size.value_or(Vec2{540, 960}) / 2});
        this->Drive().Post(Input::Wheel{-notches});
    }

    // Past whatever rewards and offers the lobby has in store.
    void EnterLobby() {
        this->Restart();
        this->WaitForScene("MainMenuScene");
        for (int round = 0; round < 2; ++round) {
            this->Step(1.2);
            TapThrough(*this, [&] { return this->HasButton("play") && this->HasButton("tabLeague"); }, {});
        }
    }
};

}  // namespace torvik
