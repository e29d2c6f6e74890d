// torvik-puzzles writes the puzzle bank and the four journeys. With its defaults it remakes the shipped ones.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <map>
#include <sstream>

#include "support/Paths.h"
#include "tools/puzzles/Content.h"

namespace torvik::puzzles {
namespace {

namespace fs = std::filesystem;

struct Options {
    std::uint32_t seed = 1;
    int games = 40000;
    int threads = 3;
    fs::path content = ProjectFolder() / "content";
};

std::string ReadText(const fs::path& path) {
    std::ostringstream text;
    // Inserting a buffer that yields no characters sets the fail bit, so an empty file throws just
    // as a missing one does.
    if (!(text << std::ifstream(path).rdbuf())) throw std::runtime_error("Cannot read " + path.string());
    return text.str();
}

void WriteText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    // The flush comes before the test so that a failed write is caught here and not lost in the
    // destructor.
    if (!(std::ofstream(path) << text << std::flush))
        throw std::runtime_error("Cannot write " + path.string());
    fmt::print("Wrote {}\n", path.string());
}

void Make(const Options& options) {
    // Read before the pool is built, so a missing story stops the run before the long search. It
    // comes from the project folder whatever --content says.
    const std::string story = ReadText(ProjectFolder() / "tools/puzzles/journey.ini");
    Pool pool(options.seed, options.games, options.threads);

    // Nothing is written until all is made, so a run that falls short leaves the old content whole.
    std::map<std::string, std::string> files;
    for (const Level& level : kLevels) {
        files[fmt::format("cloud/Prod/Player-Journey-Set/{}.ini", level.name)] =
            WriteJourney(pool, story, level);
    }
    // The bank is made last, from the same pool as the journeys, so moving it can change what both
    // contain.
    files["server/puzzles.json"] = WriteBank(pool);
    for (const auto& [name, text] : files) WriteText(options.content / name, text);
}

}  // namespace
}  // namespace torvik::puzzles

int main(int argc, char** argv) try {
    torvik::puzzles::Options options;
    CLI::App app("Makes Torvik's puzzle bank and journeys.");
    // Options take these defaults when they are added, so this must come before the first of them.
    // It makes the help show the initial values.
    app.option_defaults()->always_capture_default();
    app.add_option("--seed", options.seed, "The same seed and number of games make the same puzzles");
    app.add_option("--games", options.games, "Games to search for mates")->check(CLI::Range(1, 1'000'000));
    app.add_option("--threads", options.threads, "Games played at once")->check(CLI::Range(1, 256));
    app.add_option("--content", options.content, "The folder to write into");
    // Returns from main on --help or a bad argument, before any game is played.
    CLI11_PARSE(app, argc, argv);
    torvik::puzzles::Make(options);
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
