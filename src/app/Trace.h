// The file that --trace asks for: four lines of JSON a second, each with the cost of the frames since the
// last and with what is on screen. It shows where a stutter happened, and lets a script follow the real
// window.
#pragma once

#include <filesystem>
#include <fstream>

namespace torvik {

class Trace {
public:
    // With an empty path it does nothing. Throws when the file cannot be written.
    explicit Trace(const std::filesystem::path& file);

    void BeginFrame();
    // Needs the Engine.
    void EndFrame();

private:
    struct Tally {
        int frames = 0;
        double longestMs = 0;
        double longestCpuMs = 0;
    };

    std::ofstream file_;
    Tally tally_;
    double frameBeganMs_ = 0;
    double frameBeganCpuMs_ = 0;
    double nextLineMs_ = 0;
};

}  // namespace torvik
