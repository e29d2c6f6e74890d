// The buttons of the closing card inside the battle's scene, and the XP screen over it. They act on the
// journey and the scenes, and need nothing of the battle that was played.
#pragma once

#include <string>

namespace torvik::MatchOverScreen {

// The same battle again.
void OnGameOverRestartButtonClicked();
// The journey's next step, past the chapter cards.
void OnGameOverNextButtonClicked();
void ShowXPProgress(const std::string& caller);

}  // namespace torvik::MatchOverScreen
