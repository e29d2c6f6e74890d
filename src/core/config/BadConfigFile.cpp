#include "core/config/BadConfigFile.h"

#include "core/EventsModel.h"
#include "core/Logger.h"
#include "core/popups/PopupModels.h"
#include "match/journey/JourneyProgress.h"

namespace torvik {

void ReportBadConfig(const std::string& subject, const std::exception& cause) {
    Logger::PrintError(subject + " cannot be used: " + cause.what());
    EventsModel::ShowPopup.Raise(
        PopupType::CANNOT_START,
        PopupModels::MessagePopupOneButtonModel{.header = "Can't Start",
                                                .msg = subject + " could not be read. Your progress is safe.",
                                                .okButtonClick = Action::Unowned(OndrixUtils::RetryStartUp),
                                                .okButtonText = "Try Again"});
}

}  // namespace torvik
