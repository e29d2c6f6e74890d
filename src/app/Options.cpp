/*
 * Turns the command line into an Options value and runs the program's body with it, mapping every
 * outcome it catches to an exit code. Describe binds each option to a field or a callback, and
 * parsing then fills them in. The two programs share all but one option each: the driver has a
 * seed, the windowed game a trace file.
 */
#include "app/Options.h"

#include <fmt/format.h>
#include <sys/stat.h>

#include <CLI/CLI.hpp>
#include <charconv>

namespace torvik {
namespace {

constexpr int kShortestSide = 90;
constexpr int kLongestSide = 8192;
constexpr int kBadUsage = 2;

// The whole text must be a number within the limits. "540" passes; "540px" stops early at the p,
// "" holds no digits and 8193 is too long, so each of these throws.
float ReadSide(std::string_view text) {
    int side = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    if (error != std::errc() || end != text.data() + text.size() || side < kShortestSide ||
        side > kLongestSide) {
        throw CLI::ValidationError("--size", fmt::format("expected WxH, such as 540x960, each from {} to {}",
                                                         kShortestSide, kLongestSide));
    }
    return static_cast<float>(side);
}

// "540x960" splits at the first x. "540" has none, so its second side is empty and refused; in
// "540x960x2" the second side is "960x2", refused as well.
Vec2 ReadSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    return {ReadSide(text.substr(0, cross)), ReadSide(cross == text.npos ? "" : text.substr(cross + 1))};
}

template <class T>
void AddChoice(CLI::App& app, const char* name, T& value, std::map<std::string, T> choices,
               const char* help) {
    // This runs during parsing, after AddChoice has returned, so it keeps its own copy of the
    // choices. The target is held by reference and must still exist then. The membership check
    // keeps unknown names away from at().
    const auto choose = [&value, choices](const std::string& chosen) { value = choices.at(chosen); };
    app.add_option_function<std::string>(name, choose, help)->check(CLI::IsMember(choices));
}

void Describe(CLI::App& app, Program program, Options& options) {
    app.add_option("LINK", options.link, "An invitation to join");
    app.add_option("--data", options.dataFolder, "Saved progress and logs (default: ~/.local/share/torvik)")
        ->type_name("DIR");
    app.add_option("--content", options.contentFolder, "What the in-process backend serves")
        ->type_name("DIR");
    app.add_option("--server", options.server, "Use the torvik-server on that host")->type_name("HOST");
    AddChoice(app, "--edition", options.edition, {{"torvik", App::Torvik}, {"zandrel", App::Zandrel}},
              "Edition (default: torvik)");
    AddChoice(app, "--env", options.environment,
              {{"local", Environment::Local},
               {"staging", Environment::Staging},
               {"production", Environment::Production}},
              "Environment (default: production)");
    app.add_option_function<std::string>(
           "--size", [&options](const std::string& text) { options.size = ReadSize(text); }, "Window size")
        ->type_name("WxH");
    if (program == Program::Driver) {
        // emplace sets the seed to 1 before parsing and returns a reference for --seed to
        // overwrite, so the driver has a seed even when none is given.
        app.add_option("--seed", options.seed.emplace(1), "Seeds every random draw (default: 1)")
            ->type_name("N");
    } else {
        app.add_option("--trace", options.traceFile,
                       "Writes frame times and what is on screen, four times a second")
            ->type_name("FILE");
    }
}

}  // namespace

int RunProgram(Program program, int argc, const char* const* argv,
               const std::function<void(const Options&)>& body) {
    // Whatever the game writes, and wherever, is its user's alone.
    umask(S_IRWXG | S_IRWXO);
    const bool isDriver = program == Program::Driver;
    CLI::App app(isDriver ? "Torvik with no window, worked by lines on standard input."
                          : "Torvik, a game of chess-puzzle duels.",
                 isDriver ? "torvik-drive" : "torvik");
    Options options;
    try {
        Describe(app, program, options);
        app.parse(argc, argv);
        body(options);
        return EXIT_SUCCESS;
    } catch (const CLI::ParseError& error) {
        // A request for help arrives as a ParseError too, with code 0, and counts as success.
        // Other parse errors all become 2. This handler must stand before the next, since
        // ParseError is itself a std::exception.
        return app.exit(error) == 0 ? EXIT_SUCCESS : kBadUsage;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", app.get_name(), error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace torvik
