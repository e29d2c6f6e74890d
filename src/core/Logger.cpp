/*
 * Each printing function checks its own category switch before it writes. Ordinary lines and
 * warnings share Print, which writes to the platform log and then tries to leave a breadcrumb;
 * errors and exceptions go to the log directly.
 */
#include "core/Logger.h"

#include <fmt/format.h>

#include "core/DI.h"
#include "core/config/FirebaseManager.h"
#include "engine/base/ProcessState.h"
#include "platform/Platform.h"
#include "platform/services/Reporting.h"
#include "support/Log.h"
#include "support/Utf8.h"

namespace torvik::Ondrix::Logger {
namespace {

constexpr std::size_t kBreadcrumbLength = 150;

// Lines are also written before there is an engine, and after.
bool IsOn(bool Categories::* category) {
    // Without a process store every category counts as on, and the short circuit keeps Switches()
    // from being reached.
    return !ProcessStore::Exists() || Switches().*category;
}

void Print(Log::Level level, std::string_view msg, std::string_view color) {
    // The level filter holds back only the platform line: the breadcrumb is still attempted, and
    // without colour tags.
    if (Log::IsEnabled(level)) Log::Write(level, GetMessageWithColor(msg, color));
    LogToCrashlytics(msg);
}

}  // namespace

Categories& Switches() {
    return ProcessState<Categories>();
}

void PrintFlowLog(std::string_view msg, std::string_view color) {
    if (IsOn(&Categories::FlowLogEnabled)) Print(Log::Level::Ordinary, msg, color);
}

void PrintInfoLog(std::string_view msg, std::string_view color) {
    if (IsOn(&Categories::InfoLogsEnabled)) Print(Log::Level::Ordinary, msg, color);
}

void PrintImpLog(std::string_view msg, std::string_view color) {
    if (IsOn(&Categories::ImpLogEnabled)) Print(Log::Level::Ordinary, msg, color);
}

void PrintWarning(std::string_view msg, std::string_view color) {
    if (IsOn(&Categories::WarningsEnabled)) Print(Log::Level::Warning, msg, color);
}

void PrintError(std::string_view msg) {
    if (IsOn(&Categories::ErrorsEnabled)) Log::Error(msg);
}

void PrintException(const std::exception& exception) {
    if (IsOn(&Categories::ExceptionsEnabled)) Log::Write(Log::Level::Exception, exception.what());
}

std::string GetMessageWithColor(std::string_view msg, std::string_view color) {
    return color.empty() ? std::string(msg) : fmt::format("<color={}>{}</color>", color, msg);
}

void LogToCrashlytics(std::string_view msg) {
    // Print gets here even when there is no store, so this test must come before ProcessState is
    // used.
    if (!ProcessStore::Exists()) return;
    // Not DI::di(): writing a line must not be what builds the services.
    const auto& firebase = ProcessState<DI>().firebaseManager;
    // The order matters: the pointer is tested before use, and the configuration is read only once
    // the manager is ready.
    if (!firebase || !firebase->isReady() || !firebase->Model().devConfig().crashlyticsLogsEnabled) return;
    Platform::Current().crashReporter->LogBreadcrumb(utf8::Prefix(msg, kBreadcrumbLength));
}

}  // namespace torvik::Ondrix::Logger
