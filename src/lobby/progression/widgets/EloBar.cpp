/*
 * Reads the rating inside the callback, so the economy manager is not touched before the
 * prerequisites are ready.
 */
#include "lobby/progression/widgets/EloBar.h"

#include "core/DI.h"
#include "economy/EconomyManager.h"

namespace torvik {

void EloBar::OnStarted() {
    DI::di().WhenPrerequisitesReady(
        {this, [this] { eloText_->SetText(DI::di().economyManager->GetSelfElo()); }});
}

}  // namespace torvik
