/*
 * Makes a uniquely named folder under the system's temporary path and deletes it on destruction,
 * ignoring a failure to remove it.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace torvik::harness {

// A new, empty folder that is removed with all it holds.
class TempFolder {
public:
    TempFolder() {
        std::string name = std::filesystem::temp_directory_path() / "torvik-test-XXXXXX";
        // mkdtemp fills in the six X's in place, so path_ is taken from name only afterwards.
        if (!mkdtemp(name.data())) throw std::runtime_error("Cannot make " + name);
        path_ = name;
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace torvik::harness
