// The game's log, by category. Lines go to the platform log, and all but errors also go to the crash reporter
// as breadcrumbs, so that a report carries the last steps before it.
#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace torvik {
namespace Ondrix::Logger {

inline constexpr std::string_view XpColor = "magenta";
inline constexpr std::string_view RewardBoxColor = "yellow";
inline constexpr std::string_view AwsColor = "cyan";
inline constexpr std::string_view JourneyColor = "cyan";
inline constexpr std::string_view WebRequestColor = "green";
inline constexpr std::string_view InputColor = "grey";
inline constexpr std::string_view DefaultFlowColor = "yellow";
inline constexpr std::string_view popupColor = "yellow";
inline constexpr std::string_view EconomyColor = "magenta";
inline constexpr std::string_view InventoryColor = "magenta";

// A category that is switched off writes nothing and leaves no breadcrumb.
struct Categories {
    bool FlowLogEnabled = true;
    bool InfoLogsEnabled = true;
    bool ImpLogEnabled = true;
    bool WarningsEnabled = true;
    bool ErrorsEnabled = true;
    bool ExceptionsEnabled = true;
};
Categories& Switches();

void PrintFlowLog(std::string_view msg, std::string_view color = DefaultFlowColor);
void PrintInfoLog(std::string_view msg, std::string_view color = {});
void PrintImpLog(std::string_view msg, std::string_view color = {});
void PrintWarning(std::string_view msg, std::string_view color = {});
void PrintError(std::string_view msg);
void PrintException(const std::exception& exception);

// As the log spells a flag.
constexpr std::string_view NameOf(bool flag) {
    return flag ? "True" : "False";
}
std::string GetMessageWithColor(std::string_view msg, std::string_view color);
// Sends nothing until the remote configuration is in and allows it.
void LogToCrashlytics(std::string_view msg);

}  // namespace Ondrix::Logger

namespace Logger = Ondrix::Logger;

}  // namespace torvik
