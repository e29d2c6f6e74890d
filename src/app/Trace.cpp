/*
 * Measures each frame between BeginFrame and EndFrame, keeps the worst wall and CPU times, and at
 * intervals writes them with a snapshot from Look. Both calls must come from one thread, because
 * the CPU clock counts only the calling thread.
 */
#include "app/Trace.h"

#include <algorithm>
#include <ctime>
#include <utility>

#include "app/Look.h"
#include "support/Json.h"
#include "support/PrivateFiles.h"

namespace torvik {
namespace {

constexpr double kMsBetweenLines = 250;

// Three seconds and 250,000,000 nanoseconds give 3250.
double Milliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace

Trace::Trace(const std::filesystem::path& file) {
    if (file.empty()) return;
    MakePrivateFile(file);
    file_.open(file);
    if (!file_) throw std::runtime_error("Cannot write to " + file.string() + ".");
}

void Trace::BeginFrame() {
    if (!file_.is_open()) return;
    frameBeganMs_ = Milliseconds(CLOCK_MONOTONIC);
    frameBeganCpuMs_ = Milliseconds(CLOCK_THREAD_CPUTIME_ID);
}

void Trace::EndFrame() {
    if (!file_.is_open()) return;
    // Read before the snapshot and the write, so their cost stays out of this frame's figures.
    const double now = Milliseconds(CLOCK_MONOTONIC);
    ++tally_.frames;
    tally_.longestMs = std::max(tally_.longestMs, now - frameBeganMs_);
    tally_.longestCpuMs =
        std::max(tally_.longestCpuMs, Milliseconds(CLOCK_THREAD_CPUTIME_ID) - frameBeganCpuMs_);
    // The deadline starts at 0, so the first frame already writes a line.
    if (now < nextLineMs_) return;

    nextLineMs_ = now + kMsBetweenLines;
    const Tally tally = std::exchange(tally_, {});
    Json line{{"frames", tally.frames}, {"longestMs", tally.longestMs}, {"longestCpuMs", tally.longestCpuMs}};
    line.update(Look());
    file_ << DumpJson(line) << '\n' << std::flush;
}

}  // namespace torvik
