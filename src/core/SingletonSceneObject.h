// Keeps its node, with all that is under it, for the rest of the process. A later node with the same id
// destroys itself.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace torvik {

class SingletonSceneObject final : public Component {
public:
    explicit SingletonSceneObject(std::string singletonId) : singletonId_(std::move(singletonId)) {}

    // An id stays taken even when its node is gone.
    static bool IsTaken(const std::string& singletonId);

private:
    void OnCreated() override;

    std::string singletonId_;
};

}  // namespace torvik
