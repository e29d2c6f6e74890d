// Which of the two editions this is.
#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "platform/Platform.h"

namespace torvik {

class AppManager final : public Component {
public:
    static bool isTorvik() { return Platform::Current().edition == App::Torvik; }
    static bool isZandrel() { return !isTorvik(); }
    static std::string_view ProductName() { return isTorvik() ? "Torvik" : "Zandrel"; }

private:
    void OnCreated() override;
};

}  // namespace torvik
