// The game's clients of the outside services, for either way in. All of it belongs to the main thread:
// futures settle, and socket events become ready for Poll, only inside Pump.
//
//     auto backend = std::make_shared<Backend>(options, clock);
//     Services game(backend, {.serverKey = key});      // in-process; several may share one backend
//     Services remote("127.0.0.2", {.serverKey = key});  // through torvik-server
#pragma once

#include <memory>
#include <string>

#include "platform/services/CloudStorage.h"
#include "platform/services/GameServerClient.h"
#include "platform/services/HttpClient.h"
#include "platform/services/RemoteConfigService.h"

namespace torvik {
class ServerPins;
class Transport;
}  // namespace torvik

namespace torvik::backend {

class Backend;
class Exchange;
class ReachabilityProbe;

// The user's locale, such as "pt_BR", from the environment.
std::string SystemLocale();

struct ClientSettings {
    std::string serverKey;
    std::string locale = SystemLocale();  // the country look-up goes by it
    // Through a server: the certificates it trusts. None are kept beyond the Services when it is not given.
    std::shared_ptr<ServerPins> pins;
};

class Services {
public:
    Services(std::shared_ptr<Backend> backend, const ClientSettings& settings);
    Services(const std::string& host, const ClientSettings& settings);
    // Its sockets drop, as when a game quits.
    ~Services();

    // Goes by the port and path of an address. The host is always the backend's.
    HttpClient& Http() { return *http_; }
    RemoteConfigService& RemoteConfig() { return *remoteConfig_; }
    CloudStorage& Storage() { return *storage_; }
    GameServerClient& GameServer() { return *gameServer_; }

    // Once a frame.
    void Pump();

    // While it is off no request gets through; those under way fail and sockets drop.
    void SetNetworkOn(bool isOn);
    // The network is on and, where there is a server, it has been answering.
    bool IsReachable() const;

private:
    Services(std::unique_ptr<Transport> transport, const ClientSettings& settings);

    std::shared_ptr<Exchange> exchange_;
    std::unique_ptr<HttpClient> http_;
    std::unique_ptr<RemoteConfigService> remoteConfig_;
    std::unique_ptr<CloudStorage> storage_;
    std::unique_ptr<GameServerClient> gameServer_;
    std::unique_ptr<ReachabilityProbe> probe_;
};

}  // namespace torvik::backend
