#pragma once

namespace torvik::scenes {

// Makes every scene of the game loadable by its name.
void RegisterScenes();

}  // namespace torvik::scenes
