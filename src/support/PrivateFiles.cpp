/*
 * Creates folders and files with owner-only permissions through POSIX calls. The file functions
 * all rest on TryMakePrivateFile, which opens without truncating, so existing contents stay.
 */
#include "support/PrivateFiles.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace torvik {
namespace fs = std::filesystem;

void MakePrivateFolder(const fs::path& folder, std::error_code& error) {
    error.clear();
    if (folder.empty() || fs::is_directory(folder, error)) return;
    if (folder.has_parent_path() && folder.parent_path() != folder) {
        MakePrivateFolder(folder.parent_path(), error);
        if (error) return;
    }
    // EEXIST counts as success, since another process may make the folder between the check and
    // this call.
    if (mkdir(folder.c_str(), S_IRWXU) != 0 && errno != EEXIST) {
        error = std::error_code(errno, std::generic_category());
        return;
    }
    // is_directory may have left a not-found code here, which a caller would take for failure.
    error.clear();
}

bool TryMakePrivateFile(const fs::path& file) {
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) return false;
    // The mode given to open applies only to a new file; this also narrows one that was there.
    const bool isPrivate = fchmod(descriptor, S_IRUSR | S_IWUSR) == 0;
    close(descriptor);
    return isPrivate;
}

void MakePrivateFile(const fs::path& file) {
    if (!TryMakePrivateFile(file)) {
        throw std::runtime_error(fmt::format("Cannot write to {}: {}.", file.string(),
                                             std::error_code(errno, std::generic_category()).message()));
    }
}

void MakePrivateDatabase(const fs::path& file) {
    MakePrivateFile(file);
    // MakePrivateFile would create a missing side file, so only existing ones are passed to it.
    for (const char* side : {"-wal", "-shm", "-journal"}) {
        const fs::path sideFile = file.string() + side;
        std::error_code absent;
        if (fs::exists(sideFile, absent)) MakePrivateFile(sideFile);
    }
}

}  // namespace torvik
