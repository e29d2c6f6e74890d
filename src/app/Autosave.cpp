/*
 * Commits the preferences store once a frame and turns trouble with it into popups. The
 * constructor opens the store and logs a damaged save; EndFrame holds that popup back until a
 * scene is active, then commits or waits out a retry delay. The destructor makes one last attempt.
 */
#include "app/Autosave.h"

#include <fmt/format.h>

#include <any>

#include "core/EventsModel.h"
#include "core/popups/PopupModels.h"
#include "engine/scene/Scenes.h"
#include "support/Log.h"

namespace torvik {
namespace {

constexpr float kSecondsBetweenTries = 2;

void Tell(std::string header, std::string message) {
    EventsModel::ShowPopup.Raise(
        PopupType::MESSAGE_ONE_BUTTON,
        PopupModels::MessagePopupOneButtonModel{std::move(header), std::move(message), {}, "OK"});
}

}  // namespace

Autosave::Autosave(const std::filesystem::path& dataFolder)
    : store_(dataFolder / "preferences.db"), mustAnnounceDamage_(store_.SetAsideAs().has_value()) {
    if (mustAnnounceDamage_) {
        Log::Error("The saved progress was damaged. It has been set aside as " +
                   store_.SetAsideAs()->string());
    }
}

Autosave::~Autosave() {
    if (!isAbandoned_) TrySave();
}

void Autosave::EndFrame(float seconds) {
    if (mustAnnounceDamage_ && !Scenes::ActiveName().empty()) AnnounceDamage();
    // The countdown runs only while a retry is pending. Set to 2 and stepped by 0.5, it reads 1.5,
    // 1, 0.5, 0, and the fourth frame tries again.
    if (isAbandoned_ || (secondsToRetry_ && (*secondsToRetry_ -= seconds) > 0)) return;
    if (TrySave()) {
        secondsToRetry_.reset();
        return;
    }
    // An empty countdown marks the first failure in a row, so repeated failures raise one popup
    // until a commit succeeds.
    if (!secondsToRetry_)
        Tell("Cannot save", "Your progress cannot be saved. Is the disk full? We will keep trying.");
    secondsToRetry_ = kSecondsBetweenTries;
}

bool Autosave::TrySave() {
    try {
        store_.Commit();
        return true;
    } catch (const std::exception& failure) {
        Log::Error(fmt::format("Progress could not be saved: {}.", failure.what()));
        return false;
    }
}

void Autosave::AnnounceDamage() {
    mustAnnounceDamage_ = false;
    Tell("Save damaged",
         fmt::format(
             "Your saved progress could not be read, so the game starts afresh. The old file is kept as {}.",
             store_.SetAsideAs()->filename().string()));
}

}  // namespace torvik
