/*
 * Names the environment, and on creation sets the log filter, then registers the component unless
 * DI already holds one.
 */
#include "core/EnvManager.h"

#include <fmt/format.h>

#include <array>

#include "core/DI.h"
#include "core/Logger.h"
#include "support/Log.h"

namespace torvik {

std::string_view NameOf(Environment environment) {
    // Indexed by the enumerator's value, so the order must match; at() throws beyond the third.
    constexpr std::array kNames{"Local", "Staging", "Production"};
    return kNames.at(static_cast<std::size_t>(environment));
}

void EnvManager::OnCreated() {
    Log::SetFilter(isEnvProd() ? Log::Level::Error : Log::Level::Ordinary);
    if (DI::di().envManager) return GetNode().Destroy();
    DI::di().SetEnvManager(this);
    Logger::PrintFlowLog(fmt::format("EnvManager :: Initialized with env = {}", NameOf(Env())));
}

}  // namespace torvik
