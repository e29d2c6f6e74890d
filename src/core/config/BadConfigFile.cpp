/*
 * Logs a configuration failure and raises a popup whose button runs start-up again through the
 * journey. ReportBadConfig returns normally, so the caller has to stop its own work afterwards.
 */
#include "core/config/BadConfigFile.h"

#include "core/DI.h"
#include "core/EventsModel.h"
#include "core/Logger.h"
#include "core/StartUpJourney.h"
#include "core/popups/PopupModels.h"

namespace torvik {
namespace {

// Before the journey is made there is nothing to run again.
void RetryStartUp() {
    if (const auto journey = DI::di().startUpJourney) journey->RetryStartUp();
}

}  // namespace

void ReportBadConfig(const std::string& subject, const std::exception& cause) {
    // The cause goes to the log only; the popup names just the subject.
    Logger::PrintError(subject + " cannot be used: " + cause.what());
    EventsModel::ShowPopup.Raise(
        PopupType::CANNOT_START,
        PopupModels::MessagePopupOneButtonModel{.header = "Can't Start",
                                                .msg = subject + " could not be read. Your progress is safe.",
                                                .okButtonClick = Action::Unowned(RetryStartUp),
                                                .okButtonText = "Try Again"});
}

}  // namespace torvik
