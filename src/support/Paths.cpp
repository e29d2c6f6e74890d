/*
 * Climbs from the running program's folder to the nearest one that contains `assets`, stopping
 * short of the root, else gives the current folder.
 */
#include "support/Paths.h"

namespace torvik {

std::filesystem::path ProjectFolder() {
    const auto program = std::filesystem::read_symlink("/proc/self/exe");
    for (auto folder = program.parent_path(); folder.has_relative_path(); folder = folder.parent_path()) {
        if (std::filesystem::is_directory(folder / "assets")) return folder;
    }
    return std::filesystem::current_path();
}

}  // namespace torvik
