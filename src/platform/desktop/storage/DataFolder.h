// The folder of saved progress, held by one copy of the game at a time. The system lifts the lock when the
// process ends, however it ends.
#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace torvik::desktop {

class DataFolder {
public:
    // Under XDG_DATA_HOME. Throws when the user has no home.
    static std::filesystem::path Default();

    // Makes it if need be. Throws when it cannot be written or is in use.
    explicit DataFolder(std::filesystem::path path);

    const std::filesystem::path& Path() const { return path_; }
    // What analytics and crash reports know the device by. Drawn on first use and kept in a file of its own.
    // It is no secret, and signs nobody in.
    std::string DeviceIdentifier() const;

private:
    std::filesystem::path path_;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> lock_;
};

}  // namespace torvik::desktop
