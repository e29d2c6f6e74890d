/*
 * Claims the id in a process-wide set when the component is created; IsTaken reads that same set.
 */
#include "core/SingletonSceneObject.h"

#include <set>

#include "engine/base/ProcessState.h"
#include "engine/scene/Scenes.h"

namespace torvik {
namespace {

struct TakenIds {
    std::set<std::string> items;
};

}  // namespace

bool SingletonSceneObject::IsTaken(const std::string& singletonId) {
    return ProcessState<TakenIds>().items.contains(singletonId);
}

void SingletonSceneObject::OnCreated() {
    if (singletonId_.empty()) {
        throw std::invalid_argument("The singleton id of the SingletonSceneObject on " + GetNode().Name() +
                                    " is empty");
    }
    // The insert both tests and claims the id: second is false for a duplicate, which leaves
    // before KeepAcrossLoads.
    if (!ProcessState<TakenIds>().items.insert(singletonId_).second) return GetNode().Destroy();
    Scenes::KeepAcrossLoads(GetNode());
}

}  // namespace torvik
