// The configuration files, each through the reader that the game uses for it. The first byte picks the file:
// the remote configuration, the economy, the milestones, the offers, the feature switches or the boosters.
// A file may be turned down, but only with a JSON error or a complaint about its contents; whatever is
// accepted must write out and read back the same.
#include <fstream>
#include <sstream>

#include "core/config/FeatureSwitchManager.h"
#include "core/config/RemoteSettings.h"
#include "core/saving/JsonConverter.h"
#include "economy/config/IAPConfigModel.h"
#include "economy/config/ServerEconomyModel.h"
#include "fuzz/FuzzInput.h"
#include "match/config/BoosterConfigModel.h"
#include "platform/services/RemoteConfigService.h"

namespace torvik::fuzz {
namespace {

using Economy::Server::ServerEconomyModel;
using Economy::Server::ServerMilestoneModel;

std::string Shipped(std::string_view file) {
    std::ifstream stream(std::string(TORVIK_CONTENT_DIR "/cloud/Prod/") + std::string(file));
    std::stringstream text;
    text << stream.rdbuf();
    return text.str();
}

template <class Model>
void RequireRoundTrip(const Model& model) {
    const std::string written = JsonConverter::ToJson(model);
    Require(JsonConverter::ToJson(JsonConverter::FromJson<Model>(written)) == written,
            "an accepted file writes and reads back the same");
}

// As the game's client reads the server's reply, and the remote configuration model then reads that.
void RemoteConfiguration(std::string_view text) {
    const RemoteValues values{JsonConverter::FromJson<std::map<std::string, std::string>>(text)};
    const RemoteSettings settings = RemoteSettings::From(values);
    RequireRoundTrip(settings.files);
    RequireRoundTrip(settings.feConfig);
    RequireRoundTrip(settings.devConfig);
}

ServerEconomyModel ReadEconomy(std::string_view text) {
    auto economy = JsonConverter::FromJson<ServerEconomyModel>(text);
    economy.PostInit();
    RequirePlayable(economy);
    return economy;
}

// Each of the pair is tried against the shipped other.
void EconomyFile(std::string_view text) {
    static const std::string milestones = Shipped("Milestone-Set/milestones.json");
    const ServerEconomyModel economy = ReadEconomy(text);
    DescribeWithMaps(economy);
    RequireRoundTrip(economy);
    RequireSameLadder(economy, JsonConverter::FromJson<ServerMilestoneModel>(milestones));
}

void MilestoneFile(std::string_view text) {
    static const ServerEconomyModel economy = ReadEconomy(Shipped("Game-Economy-Set/economy.json"));
    const auto milestones = JsonConverter::FromJson<ServerMilestoneModel>(text);
    RequireSameLadder(economy, milestones);
    RequireRoundTrip(milestones);
}

template <class Model>
void PlainFile(std::string_view text) {
    RequireRoundTrip(JsonConverter::FromJson<Model>(text));
}

void Read(std::uint8_t choice, std::string_view text) {
    switch (choice % 6) {
        case 0: return RemoteConfiguration(text);
        case 1: return EconomyFile(text);
        case 2: return MilestoneFile(text);
        case 3: return PlainFile<Economy::IAPConfig::IAPConfigModel>(text);
        case 4: return PlainFile<FeatureSwitchModel>(text);
        default: return PlainFile<BoosterConfigModel>(text);
    }
}

}  // namespace
}  // namespace torvik::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    torvik::fuzz::FuzzInput input(data, size);
    const std::uint8_t choice = input.Byte();
    try {
        torvik::fuzz::Read(choice, input.Rest());
    } catch (const torvik::Json::exception&) {
    } catch (const std::runtime_error&) {
        // The game's own complaints about a file's contents.
    }
    return 0;
}
