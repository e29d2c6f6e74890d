// Lifts its node onto a named sorting layer, so that it is drawn over whatever else its scene holds.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace torvik {

class JugaadPush3DtoFront final : public Component {
public:
    // "Default", where a scene's nodes lie, or the layer just above it.
    std::string layerToPushTo = "ChessTextMesh";

private:
    void OnStarted() override { GetNode().SetSortingOrder(layerToPushTo == "Default" ? 0 : 1); }
};

}  // namespace torvik
