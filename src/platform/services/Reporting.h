// The services that the game reports to. None of them ever answers or fails, and each base class simply drops
// what it is told.
#pragma once

#include <string_view>

#include "support/JsonFwd.h"

namespace torvik {

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    virtual void SetLogging(bool /*isOn*/) {}
    virtual void Initialize(std::string_view /*key*/) {}
    virtual void SetUserId(std::string_view /*id*/) {}
    virtual void SetUserProperties(const Json& /*properties*/) {}
    virtual void LogEvent(std::string_view /*name*/, const Json& /*payload*/) {}
    virtual void LogRevenue(std::string_view /*productId*/, int /*quantity*/, double /*price*/) {}
};

class AttributionService {
public:
    virtual ~AttributionService() = default;
    virtual void TrackEvent(std::string_view /*token*/, const Json& /*partnerParameters*/) {}
    // Goes with every later report.
    virtual void AddCallbackParameter(std::string_view /*key*/, std::string_view /*value*/) {}
};

class SocialService {
public:
    virtual ~SocialService() = default;
    // False when it could not be started. Asking again does no harm.
    virtual bool Initialize() { return true; }
    virtual void ActivateApp() {}
};

class ScreenRecorder {
public:
    virtual ~ScreenRecorder() = default;
    virtual void StartRecording(std::string_view /*projectKey*/) {}
};

class CrashReporter {
public:
    virtual ~CrashReporter() = default;
    virtual void ReportUncaughtExceptionsAsFatal() {}
    virtual void SetUserId(std::string_view /*id*/) {}
    // The same service counts users for its own reports.
    virtual void SetAnalyticsUserId(std::string_view /*id*/) {}
    virtual void SetCustomKey(std::string_view /*key*/, std::string_view /*value*/) {}
    virtual void LogBreadcrumb(std::string_view /*text*/) {}
};

}  // namespace torvik
