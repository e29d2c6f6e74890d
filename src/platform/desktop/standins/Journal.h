// A file of JSON lines that stays small: when it is full it replaces the one before it, and a new one begins.
// The game must not depend on it, so one that cannot be written drops its lines.
#pragma once

#include <filesystem>
#include <fstream>
#include <string_view>

#include "support/Clock.h"
#include "support/JsonFwd.h"

namespace torvik::desktop {

class Journal {
public:
    static constexpr std::uintmax_t kLargestFile = 512 << 10;

    // The file is made with its first line.
    Journal(std::filesystem::path file, const Clock& clock) : path_(std::move(file)), clock_(clock) {}

    // One line: the time, what was asked for, and the members of `details`.
    void Record(std::string_view what, const Json& details);

private:
    void Open();
    void StartAfresh();

    std::filesystem::path path_;
    const Clock& clock_;
    std::ofstream file_;
    std::uintmax_t size_ = 0;
};

}  // namespace torvik::desktop
