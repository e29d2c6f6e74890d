/*
 * Passes log lines that reach the filter's level to the current sink, or to stderr when there is
 * none.
 */
#include "support/Log.h"

#include <fmt/format.h>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <utility>

namespace torvik::Log {
namespace {

std::atomic<Level> filter = Level::Ordinary;
std::mutex sinkMutex;
Sink currentSink;

}  // namespace

void SetFilter(Level level) {
    filter = level;
}

bool IsEnabled(Level level) {
    // Relies on Level being declared from the least to the most severe.
    return level >= filter;
}

// Returns the former sink, so that a caller can put it back.
Sink SetSink(Sink sink) {
    const std::scoped_lock lock(sinkMutex);
    return std::exchange(currentSink, std::move(sink));
}

void Write(Level level, std::string_view line) {
    if (!IsEnabled(level)) return;
    const std::scoped_lock lock(sinkMutex);
    // The sink runs with sinkMutex held, so it must not log or call SetSink itself: the mutex is
    // not recursive.
    if (currentSink) return currentSink(level, line);
    const std::string text = fmt::format("[{}] {}\n", NameOf(level), line);
    std::fwrite(text.data(), 1, text.size(), stderr);
}

std::string_view NameOf(Level level) {
    switch (level) {
        case Level::Ordinary: return "info";
        case Level::Warning: return "warning";
        case Level::Error: return "error";
        case Level::Exception: return "exception";
    }
    return {};
}

}  // namespace torvik::Log
