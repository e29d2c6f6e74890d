// The command line that torvik and torvik-drive share.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/base/Geometry.h"
#include "platform/Platform.h"

namespace torvik {

struct Options {
    // Empty for the user's own data folder, and for the shipped content.
    std::filesystem::path dataFolder;
    std::filesystem::path contentFolder;
    // Empty for the in-process backend.
    std::string server;
    App edition = App::Torvik;
    Environment environment = Environment::Production;
    std::optional<Vec2> size;
    // Without one, no two runs are alike.
    std::optional<std::uint64_t> seed;
    // An invitation to join.
    std::string link;
    // Empty for no trace of the window's frames.
    std::filesystem::path traceFile;
};

enum class Program { Game, Driver };

// The whole of a main: reads the command line and runs `body`. Bad options, and whatever `body` throws, are
// explained on standard error. Returns the exit code.
int RunProgram(Program program, int argc, const char* const* argv,
               const std::function<void(const Options&)>& body);

}  // namespace torvik
