// Throws every ten seconds or so, for the rest of the process, to show that crash reports arrive.
#pragma once

#include "engine/scene/Component.h"

namespace torvik {
namespace Extern {

class CrashlyticsTest final : public Component {
    void OnCreated() override;
    void OnFrame() override;

    int updatesBeforeException_ = 0;
};

}  // namespace Extern

using Extern::CrashlyticsTest;

}  // namespace torvik
