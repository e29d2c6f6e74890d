#pragma once

#include <filesystem>

namespace torvik {

// The folder that holds `assets/` and `content/`: the nearest one above the running program, so a build
// works wherever the checkout is moved.
std::filesystem::path ProjectFolder();

}  // namespace torvik
