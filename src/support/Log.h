// The process's log: levels, a filter, and one place where lines end up. Safe to call from any thread.
#pragma once

#include <functional>
#include <string_view>

namespace torvik::Log {

enum class Level { Ordinary, Warning, Error, Exception };

using Sink = std::function<void(Level, std::string_view)>;

// Lines below `level` are dropped.
void SetFilter(Level level);
bool IsEnabled(Level level);

// Returns the sink it replaces. Without one, lines go to standard error.
Sink SetSink(Sink sink);

void Write(Level level, std::string_view line);

inline void Info(std::string_view line) {
    Write(Level::Ordinary, line);
}
inline void Warning(std::string_view line) {
    Write(Level::Warning, line);
}
inline void Error(std::string_view line) {
    Write(Level::Error, line);
}

std::string_view NameOf(Level level);

}  // namespace torvik::Log
