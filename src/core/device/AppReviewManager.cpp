/*
 * Runs the store's two review steps in order, as a routine on the component that AppReviewManager
 * forwards to.
 */
#include "core/device/AppReviewManager.h"

#include "core/DI.h"
#include "platform/Platform.h"
#include "platform/device/Device.h"
#include "support/Log.h"

namespace torvik {

Task<> GoogleIAReviewManager::LaunchReview() {
    Log::Info("LaunchReview");
    Log::Info("StartRequestReview");
    // Holds the message for the step under way, so that one handler can log which of the two
    // failed. It changes only after the review info has arrived.
    const char* failure = "Error requesting review flow";
    try {
        const std::string reviewInfo = co_await Platform::Current().reviewPrompt->RequestReviewInfo();
        failure = "Error launching review flow";
        co_await Platform::Current().reviewPrompt->Launch(reviewInfo);
    } catch (const std::runtime_error&) {
        Log::Error(failure);
    }
}

void AppReviewManager::OnStarted() {
    DI::di().SetAppReviewManager(this);
}

}  // namespace torvik
