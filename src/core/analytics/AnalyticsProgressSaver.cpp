/*
 * Building the saver makes ProgressSaver remember the start app version, which AWSEventsManager
 * reports with its events.
 */
#include "core/analytics/AnalyticsProgressSaver.h"

#include "core/saving/ProgressSaver.h"
#include "support/Log.h"

namespace torvik {

AnalyticsProgressSaver::AnalyticsProgressSaver() {
    ProgressSaver::RememberStartAppVersion();
    Log::Info("AnalyticsProgressSaver :: initialized");
}

}  // namespace torvik
