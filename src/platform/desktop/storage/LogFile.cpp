#include "platform/desktop/storage/LogFile.h"

#include <fmt/format.h>

#include <cstdio>

#include "support/PrivateFiles.h"

namespace torvik::desktop {
namespace {

constexpr std::size_t kLongestFile = 8 << 20;

}  // namespace

LogFile::LogFile(const std::filesystem::path& folder) {
    // The game can be played without its log.
    std::error_code ignored;
    MakePrivateFolder(folder, ignored);
    // An older copy of the game may have left the log open to others.
    if (std::filesystem::exists(folder / "game.log", ignored)) TryMakePrivateFile(folder / "game.log");
    std::filesystem::rename(folder / "game.log", folder / "game.previous.log", ignored);
    if (TryMakePrivateFile(folder / "game.log")) file_.open(folder / "game.log");
    next_ = Log::SetSink([this](Log::Level level, std::string_view line) { Write(level, line); });
}

LogFile::~LogFile() {
    Log::SetSink(std::move(next_));
}

void LogFile::Write(Log::Level level, std::string_view line) {
    const std::string entry = fmt::format("[{}] {}\n", Log::NameOf(level), line);
    if ((written_ += entry.size()) < kLongestFile) file_ << entry << std::flush;
    if (next_) {
        next_(level, line);
    } else {
        std::fputs(entry.c_str(), stderr);
    }
}

}  // namespace torvik::desktop
