// What a desktop has in place of a phone's facilities and of the services that the game reports to. Each
// writes what it was asked into a journal under <data folder>/reports/. Nothing leaves the machine.
#pragma once

#include <filesystem>

#include "platform/Platform.h"

namespace torvik::desktop {

// The platform's clock must be in place. Links are only recorded; see DesktopUrlOpener.
void InstallStandIns(Platform& platform, const std::filesystem::path& dataFolder);

}  // namespace torvik::desktop
