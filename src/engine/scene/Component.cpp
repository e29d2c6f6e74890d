/*
 * Derives whether a component runs from its own switch, its creation and its node's activity, and
 * calls OnEnabled or OnDisabled when the answer changes. A doomed node's component can still be
 * stopped but not started.
 */
#include "engine/scene/Component.h"

#include "engine/base/Faults.h"
#include "engine/base/ProcessState.h"
#include "engine/scene/SceneTree.h"

namespace torvik {

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    RefreshActivity();
}

void Component::RefreshActivity() {
    const bool shouldRun = created_ && enabled_ && node_->IsActiveInTree();
    if (shouldRun == running_ || (shouldRun && node_->IsDoomed())) return;
    // Set before the callback, so that a call from inside it compares with the new state.
    running_ = shouldRun;
    if (running_ && !started_) ProcessState<SceneTree>().Wake();
    Faults::Contain([this] { running_ ? OnEnabled() : OnDisabled(); });
}

}  // namespace torvik
