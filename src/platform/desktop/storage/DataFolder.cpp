/*
 * Settles where saves go, claims that folder for this process and draws a lasting identifier for
 * the device. The constructor makes the folder, tests that it can be written and only then asks
 * for the lock. DeviceIdentifier comes after that and works from a file inside the folder.
 */
#include "platform/desktop/storage/DataFolder.h"

#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <fstream>
#include <random>

#include "support/PrivateFiles.h"

namespace torvik::desktop {
namespace fs = std::filesystem;
namespace {

constexpr std::size_t kIdentifierLength = 32;

// The default argument reads errno at each call, so nothing that may change errno can come between
// the failed call and this one.
std::runtime_error Unwritable(const fs::path& path, std::error_code why = {errno, std::generic_category()}) {
    return std::runtime_error(fmt::format("Cannot write to {}: {}.", path.string(), why.message()));
}

fs::path FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

fs::path DataFolder::Default() {
    if (const fs::path data = FromEnvironment("XDG_DATA_HOME"); data.is_absolute()) return data / "torvik";
    if (const fs::path home = FromEnvironment("HOME"); !home.empty()) return home / ".local/share/torvik";
    throw std::runtime_error("HOME is not set, so there is nowhere to save. Name a folder with --data.");
}

DataFolder::DataFolder(fs::path path) : path_(std::move(path)), lock_(nullptr, std::fclose) {
    std::error_code error;
    MakePrivateFolder(path_, error);
    if (error) throw Unwritable(path_, error);
    if (access(path_.c_str(), W_OK) != 0) throw Unwritable(path_);
    MakePrivateFile(path_ / "lock");
    // Appending creates the file without emptying it, and "e" keeps programs that the game starts
    // from inheriting the descriptor, which would hold the lock after the game ends.
    lock_.reset(std::fopen((path_ / "lock").c_str(), "ae"));
    if (!lock_) throw Unwritable(path_);
    if (flock(fileno(lock_.get()), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw std::runtime_error(
            fmt::format("The data folder {} is in use by another copy of the game. Close it, or name another "
                        "with --data.",
                        path_.string()));
    }
}

std::string DataFolder::DeviceIdentifier() const {
    const fs::path file = path_ / "device-id";
    std::string identifier;
    std::ifstream(file) >> identifier;
    if (identifier.size() == kIdentifierLength) return identifier;

    std::random_device chance;
    // Padding keeps the length at four times eight digits, 0x1f giving 0000001f. A shorter
    // identifier would be refused above and drawn anew on the next start.
    identifier = fmt::format("{:08x}{:08x}{:08x}{:08x}", chance(), chance(), chance(), chance());
    MakePrivateFile(file);
    if (!(std::ofstream(file) << identifier << '\n' << std::flush)) throw Unwritable(file);
    return identifier;
}

}  // namespace torvik::desktop
