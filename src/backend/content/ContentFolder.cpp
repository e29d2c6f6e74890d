/*
 * Reads configuration, cloud files and server data from below one root folder. JSON files are
 * turned into the wanted type, and a broken one throws an error that names its path, while a cloud
 * key is checked first as text and then by where it really leads, and is refused as not found.
 * Rivals goes through both, following the remote config to the economy file that holds the arena
 * thresholds.
 */
#include "backend/content/ContentFolder.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "backend/Refusal.h"
#include "support/Json.h"
#include "support/Log.h"

namespace torvik::backend {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("Cannot read " + path.string());
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

// The fault is the content's, not the caller's, so it must not pass for a malformed request.
template <class T>
T ReadJsonFile(const fs::path& path) {
    try {
        return ParseJson(ReadFile(path)).get<T>();
    } catch (const Json::exception& error) {
        throw std::runtime_error(path.string() + " is broken: " + error.what());
    }
}

// A key that wandered outside and came back would tell which folders the machine has.
bool IsPlainKey(const std::string& key) {
    const fs::path path(key);
    // Parts of the path are compared whole, so "a/../b" fails and "a..b" passes. A NUL is ruled
    // out because system calls would end the path there.
    return key.find('\0') == std::string::npos && path.is_relative() &&
           std::ranges::count(path, fs::path("..")) == 0;
}

// Links are followed first, so that none leads out.
bool IsFileWithin(const fs::path& path, const fs::path& folder) {
    std::error_code error;
    const fs::path real = fs::canonical(path, error);
    // A path that does not exist ends here as false, through the error code. The folder itself has
    // to exist, since its canonical call throws.
    if (error || !fs::is_regular_file(real)) return false;
    const fs::path realFolder = fs::canonical(folder);
    // Compares part by part, not as text, so a sibling "cloud2" does not pass for "cloud".
    return std::ranges::mismatch(realFolder, real).in1 == realFolder.end();
}

}  // namespace

Json ContentFolder::RemoteConfig(const std::string& overlay) const {
    Json values = Json::object();
    const auto layOver = [&](const fs::path& file) {
        for (const auto& [key, value] : ReadJsonFile<std::map<std::string, Json>>(file)) {
            // A string is taken as it is, without JSON quotes; other values become their JSON
            // text.
            values[key] = value.is_string() ? value.get<std::string>() : DumpJson(value);
        }
    };
    const fs::path folder = root_ / "remote-config";
    layOver(folder / "defaults.json");
    if (fs::exists(folder / overlay)) layOver(folder / overlay);
    return values;
}

std::string ContentFolder::CloudFile(const std::string& key) const {
    constexpr std::string_view kStaging = "Staging/";
    const fs::path cloud = root_ / "cloud";
    Require(IsPlainKey(key), HttpStatus::kNotFound, "There is no such file");
    if (IsFileWithin(cloud / key, cloud)) return ReadFile(cloud / key);
    Require(key.starts_with(kStaging), HttpStatus::kNotFound, "There is no such file");
    // "Staging/a.json" is looked up again as "Prod/a.json" and goes through the same checks. The
    // new key no longer starts with Staging, so this happens once at most.
    return CloudFile("Prod/" + key.substr(kStaging.size()));
}

std::vector<PuzzleConfig> ContentFolder::Puzzles() const {
    return ReadJsonFile<std::vector<PuzzleConfig>>(root_ / "server" / "puzzles.json");
}

std::optional<RivalShape> ContentFolder::Rivals(const std::string& overlay) const {
    const fs::path file = root_ / "server" / "rivals.json";
    if (!fs::exists(file)) return std::nullopt;
    RivalShape shape = ReadJsonFile<RivalShape>(file);
    // Only the arenas may fail quietly: a broken rivals.json has thrown already, while a fault in
    // here is logged and leaves the list empty, not half filled.
    try {
        // The config value is itself JSON text, hence the second parse.
        const Json files = ParseJson(RemoteConfig(overlay).at("ExperimentConfigSet").get<std::string>());
        const Json economy =
            ParseJson(CloudFile("Prod/Game-Economy-Set/" + files.at("economy").get<std::string>()));
        for (const Json& arena : economy.at("bigMilestones"))
            shape.arenaNeeds.push_back(arena.at("unlockNeeds").at("trophy").get<int>());
        std::ranges::sort(shape.arenaNeeds);
    } catch (const std::exception& error) {
        Log::Warning(std::string("Backend :: The rivals stand in the player's arena :: ") + error.what());
        shape.arenaNeeds.clear();
    }
    return shape;
}

}  // namespace torvik::backend
