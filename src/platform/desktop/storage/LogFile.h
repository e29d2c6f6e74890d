// While it lives, the log also goes to a file. The run before is kept beside it, and a file that has grown
// too long takes no more.
#pragma once

#include <filesystem>
#include <fstream>

#include "support/Log.h"

namespace torvik::desktop {

class LogFile {
public:
    explicit LogFile(const std::filesystem::path& folder);
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;
    ~LogFile();

private:
    void Write(Log::Level level, std::string_view line);

    std::ofstream file_;
    std::size_t written_ = 0;
    Log::Sink next_;
};

}  // namespace torvik::desktop
