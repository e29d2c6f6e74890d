/*
 * Builds a running game from the options and from what its host supplies, then drives it frame by
 * frame. Settings are loaded first, because the backend, the server pins and the services client
 * are made from them; the engine comes after these, and only then is the shared Platform filled
 * and the first scene loaded. Without a server name the backend runs in this process and there are
 * no pins; with one, the backend is null and the pins go both to the client and to the Platform.
 */
#include "app/Game.h"

#include <fmt/format.h>

#include <random>

#include "app/Services.h"
#include "backend/Backend.h"
#include "backend/client/Services.h"
#include "core/device/DeepLinkService.h"
#include "engine/base/Faults.h"
#include "engine/scene/Scenes.h"
#include "match/journey/JourneyRules.h"
#include "platform/Settings.h"
#include "platform/desktop/standins/DesktopAdService.h"
#include "platform/desktop/standins/DesktopPurchaseService.h"
#include "platform/desktop/standins/StandIns.h"
#include "platform/device/Device.h"
#include "platform/services/ServerTrust.h"
#include "scenes/SceneCatalog.h"
#include "scenes/init/Splash.h"
#include "scenes/online/DesktopShareSheet.h"
#include "scenes/store/SystemSheets.h"
#include "support/Paths.h"
#include "support/Url.h"
#include "support/net/Certificates.h"
#include "support/net/ServerPins.h"

namespace torvik {
namespace fs = std::filesystem;
namespace {

// Asks the services afresh on each call, so a change made through SetNetworkOn needs no copying
// into the Platform. It holds a plain reference into the Game's services_ and does not keep them
// alive.
class ServiceReachability final : public Reachability {
public:
    explicit ServiceReachability(const backend::Services& services) : services_(services) {}
    bool IsReachable() const override { return services_.IsReachable(); }

private:
    const backend::Services& services_;
};

// Shows one host's pin and any refused certificate to the rest of the game. The pins are shared
// with the services client, so a mismatch recorded there can be read here.
class PinnedServer final : public ServerTrust {
public:
    PinnedServer(std::shared_ptr<ServerPins> pins, std::string host)
        : pins_(std::move(pins)), host_(std::move(host)) {}

    std::string Fingerprint() const override { return pins_->PinOf(host_); }

    std::optional<Refusal> TakeRefusal() override { return Told(pins_->TakeMismatch()); }
    std::optional<Refusal> StandingRefusal() const override { return Told(pins_->RefusalAt(host_)); }

private:
    // No mismatch means no refusal. Otherwise both fingerprints are spaced out for reading, and
    // the path of the pins file goes along with them.
    std::optional<Refusal> Told(const std::optional<ServerPins::Mismatch>& mismatch) const {
        if (!mismatch) return std::nullopt;
        return Refusal{mismatch->host, SpacedFingerprint(mismatch->pinned),
                       SpacedFingerprint(mismatch->offered), pins_->File().string()};
    }

    std::shared_ptr<ServerPins> pins_;
    std::string host_;
};

// Checks at the point of use, so that a missing folder stops the start with a message naming its
// role and path. RunProgram prints that message when it leaves the body.
fs::path RequireFolder(fs::path folder, std::string_view role) {
    if (fs::is_directory(folder)) return folder;
    throw std::runtime_error(fmt::format("The {} folder {} does not exist.", role, folder.string()));
}

fs::path ContentFolder(const Options& options) {
    return RequireFolder(options.contentFolder.empty() ? ProjectFolder() / "content" : options.contentFolder,
                         "content");
}

// The shipped one serves when another content folder lacks it.
fs::path ContentFile(const Options& options, std::string_view name) {
    // The chosen content folder must exist even if the file is then taken from the shipped one.
    // The fallback path is returned unchecked, so a file missing from both shows up only when it
    // is opened.
    const fs::path own = ContentFolder(options) / name;
    return fs::exists(own) ? own : ContentFolder({}) / name;
}

// A link that names a file rather than an address is a page that comes with the game.
std::shared_ptr<Settings> LoadSettings(const Options& options) {
    auto settings = std::make_shared<Settings>(Settings::Load(ContentFile(options, "settings.json")));
    std::string& privacy = settings->links.privacyPolicy;
    if (!privacy.empty() && privacy.find(':') == std::string::npos)
        privacy = FileUrl(ContentFile(options, privacy));
    return settings;
}

std::shared_ptr<backend::Backend> HostBackend(const Options& options, const Game::Host& host,
                                              const Settings& settings) {
    if (!options.server.empty()) return nullptr;
    // The test on the seed is whether one was given, not its value, so a seed of 0 also turns
    // reading ahead off.
    return std::make_shared<backend::Backend>(
        backend::BackendOptions{.contentFolder = ContentFolder(options),
                                .dataFolder = host.dataFolder.Path() / "backend",
                                .serverKey = settings.servers.serverKey,
                                .seed = options.seed,
                                .readsAhead = !options.seed,
                                .hasRivals = true},
        host.clock);
}

// The certificates trusted for each server, in the game's private store. An invitation that names its
// server's fingerprint pins it before anything is sent.
std::shared_ptr<ServerPins> ServerPinsFor(const Options& options, const Game::Host& host,
                                          const Settings& settings) {
    if (options.server.empty()) return nullptr;
    auto pins = std::make_shared<ServerPins>(host.dataFolder.Path() / "known-servers");
    if (options.link.empty()) return pins;
    // The invitation may come wrapped in a dynamic link, so it is unwrapped before it is parsed as
    // a room link. A link that is no room link, or names no fingerprint, leaves the stored pins as
    // they were.
    const std::string link = DeepLinkService::Unwrap(options.link, settings.invitations.dynamicLinkSuffix);
    if (const auto room = RoomLink::Parse(link); room && !room->fingerprint.empty())
        pins->Expect(options.server, room->fingerprint);
    return pins;
}

// A null backend is what selects the remote server here, so HostBackend and this function must
// agree on when there is one. In the in-process case the pins are null too.
std::unique_ptr<backend::Services> Connect(const std::shared_ptr<backend::Backend>& own,
                                           const Options& options, const Settings& settings,
                                           std::shared_ptr<ServerPins> pins) {
    const backend::ClientSettings client{.serverKey = settings.servers.serverKey, .pins = std::move(pins)};
    return own ? std::make_unique<backend::Services>(own, client)
               : std::make_unique<backend::Services>(options.server, client);
}

}  // namespace

// Members are initialised in the order the header declares them, whatever the order written here.
// Moving settings_ below backend_, pins_ or services_ would dereference a null or unbuilt pointer.
Game::Game(const Options& options, const Host& host)
    : log_(host.dataFolder.Path() / "logs"),
      settings_(LoadSettings(options)),
      autosave_(host.dataFolder.Path()),
      backend_(HostBackend(options, host, *settings_)),
      pins_(ServerPinsFor(options, host, *settings_)),
      services_(Connect(backend_, options, *settings_, pins_)),
      engine_({.text = &host.text,
               .audio = host.audio,
               .seed = options.seed ? *options.seed : std::random_device()(),
               .pixelSize = host.pixelSize}) {
    // From here the order matters as well: services are composed for the engine just made, and the
    // Platform is filled and the scenes registered before "Init" is loaded. The step of zero
    // seconds runs one whole frame without advancing time.
    ComposeServices();
    FillPlatform(options, host);
    scenes::RegisterScenes();
    Scenes::Load("Init");
    Step(0);
}

// Defined here because the header only forward-declares backend::Services, and unique_ptr needs
// the whole type to delete it. Members go in reverse order: the engine first, the services next,
// and the autosave with its last commit after them.
Game::~Game() = default;

void Game::Step(float seconds) {
    // Answers that have arrived are handled before the engine steps, so scenes can use them in the
    // same frame. The save comes last and so takes in what both have written.
    Faults::Contain([&] { services_->Pump(); });
    engine_.Step(seconds);
    Faults::Contain([&] { autosave_.EndFrame(seconds); });
}

void Game::SetNetworkOn(bool isOn) {
    services_->SetNetworkOn(isOn);
}

void Game::FillPlatform(const Options& options, const Host& host) {
    Platform& platform = Platform::Current();
    platform.edition = options.edition;
    platform.environment = options.environment;
    platform.settings = settings_;
    platform.preferences = autosave_.Store();
    platform.clock = host.clock;
    platform.device->uniqueIdentifier = host.dataFolder.DeviceIdentifier();
    // Must be set before the ad service is made below, which dereferences it.
    platform.reachability = std::make_shared<ServiceReachability>(*services_);
    platform.appLinks->launchUrl = options.link;
    platform.shareSheet = std::make_shared<scenes::DesktopShareSheet>(options.server, host.copyToClipboard);
    platform.http = services_->Http();
    platform.remoteConfig = services_->RemoteConfig();
    platform.storage = services_->Storage();
    platform.gameServer = services_->GameServer();
    // Left unset for the in-process backend, which has no certificate to pin.
    if (pins_) platform.serverTrust = std::make_shared<PinnedServer>(pins_, options.server);
    platform.purchases = std::make_shared<desktop::DesktopPurchaseService>(
        ContentFile(options, "app-store.json"), host.dataFolder.Path() / "purchases", host.clock,
        scenes::ShowPurchaseSheet);
    platform.ads =
        std::make_shared<desktop::DesktopAdService>(*platform.reachability, scenes::ShowAdPlaceholder);
    desktop::InstallStandIns(platform, host.dataFolder.Path());
}

// The engine is made before the Platform and the scene root are touched, as in the Game. It is
// local and ends on return, so only the draw list leaves and a Game can then make its own.
DrawList LaunchPicture(const Options& options, TextMeasurer& text, Vec2 pixelSize) {
    const Engine engine({.text = &text, .pixelSize = pixelSize});
    Platform::Current().edition = options.edition;
    scenes::AddLaunchPicture(Scenes::Root());
    DrawList list;
    engine.Draw(list);
    return list;
}

fs::path AssetFolder(std::string_view kind) {
    return RequireFolder(ProjectFolder() / "assets" / kind, "asset");
}

desktop::DataFolder OpenDataFolder(const Options& options) {
    return desktop::DataFolder(options.dataFolder.empty() ? desktop::DataFolder::Default()
                                                          : options.dataFolder);
}

}  // namespace torvik
