// Which servers the game talks to. In production it also quiets the log down to errors.
#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "platform/Platform.h"

namespace torvik {

std::string_view NameOf(Environment environment);

class EnvManager final : public Component {
public:
    static Environment Env() { return Platform::Current().environment; }
    static bool isEnvLocal() { return Env() == Environment::Local; }
    static bool isEnvStaging() { return Env() == Environment::Staging; }
    static bool isEnvProd() { return Env() == Environment::Production; }

private:
    void OnCreated() override;
};

}  // namespace torvik
