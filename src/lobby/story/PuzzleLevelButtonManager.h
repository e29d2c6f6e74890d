// Starts a journey node, after the screen transition, when the child of its node named "Button" is tapped.
#pragma once

#include "engine/scene/Component.h"
#include "match/journey/script/PropertyCollection.h"

namespace torvik {
namespace Ondrix {

class PuzzleLevelButtonManager final : public Component {
public:
    PropertyCollection confActActivityNode;

private:
    void OnStarted() override;
    Task<> OnButtonClicked() const;
};

}  // namespace Ondrix

using Ondrix::PuzzleLevelButtonManager;

}  // namespace torvik
