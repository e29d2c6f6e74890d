/*
 * Checks the environment as each component starts; outside production the button manager registers
 * itself and hides the button.
 */
#include "core/devtools/ProductionGuards.h"

#include "core/EnvManager.h"
#include "engine/base/ProcessState.h"

namespace torvik {

void DestroyOnProd::OnStarted() {
    if (EnvManager::isEnvProd()) GetNode().Destroy();
}

void InfoButtonManager::OnStarted() {
    // Returning here keeps a destroyed manager out of the shared reference.
    if (EnvManager::isEnvProd()) return GetNode().Destroy();
    OndrixUtils::infoButtonManager() = this;
    HideInfoButton();
}

Ref<InfoButtonManager>& OndrixUtils::infoButtonManager() {
    return ProcessState<Ref<InfoButtonManager>>();
}

}  // namespace torvik
