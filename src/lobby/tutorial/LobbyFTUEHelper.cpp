/*
 * Reads the match count once, a frame after Trigger, for all overlays alike; with the default
 * limit, a count of 2 still shows them.
 */
#include "lobby/tutorial/LobbyFTUEHelper.h"

#include "core/DI.h"
#include "core/saving/ProgressSaver.h"

namespace torvik {

Task<> LobbyFTUEHelper::ToggleOverlays() const {
    co_await NextFrame();
    const bool isNewcomer = DI::di().progressSaver->MatchCount() <= showFtueMatchCount_;
    for (const auto& overlay : ftues_) isNewcomer ? overlay->Show() : overlay->Hide();
}

}  // namespace torvik
