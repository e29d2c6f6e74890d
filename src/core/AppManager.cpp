/*
 * Registers AppManager with DI, destroying the node of a duplicate.
 */
#include "core/AppManager.h"

#include "core/DI.h"

namespace torvik {

void AppManager::OnCreated() {
    if (DI::di().appManager) return GetNode().Destroy();
    DI::di().SetAppManager(this);
}

}  // namespace torvik
