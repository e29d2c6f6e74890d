/*
 * Builds the set of service clients on top of one shared Exchange, whichever way in is used. Both
 * public constructors only choose a transport and delegate to the private one, which hands the
 * same Exchange to each client; pumping, switching the network and shutting down then go through
 * that object.
 */
#include "backend/client/Services.h"

#include <cstdlib>

#include "backend/Backend.h"
#include "backend/client/Clients.h"
#include "backend/client/Exchange.h"
#include "backend/client/InProcessTransport.h"
#include "backend/client/ReachabilityProbe.h"
#include "support/net/ServerPins.h"
#include "support/net/Transport.h"

namespace torvik::backend {

std::string SystemLocale() {
    for (const char* name : {"LC_ALL", "LC_ADDRESS", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value) continue;
        const std::string locale = value;
        // Drops the encoding and modifier, so "pt_BR.UTF-8" gives "pt_BR". With no such character
        // the position is npos and the whole value is kept.
        return locale.substr(0, locale.find_first_of(".@ \r\n"));
    }
    return {};
}

Services::Services(std::unique_ptr<Transport> transport, const ClientSettings& settings)
    : exchange_(std::make_shared<Exchange>(std::move(transport), settings.serverKey)),
      http_(MakeHttpClient(exchange_, settings.locale)),
      remoteConfig_(MakeRemoteConfigService(exchange_)),
      storage_(MakeCloudStorage(exchange_)),
      gameServer_(MakeGameServerClient(exchange_)) {}

Services::Services(std::shared_ptr<Backend> backend, const ClientSettings& settings)
    : Services(MakeInProcessTransport(std::move(backend)), settings) {}

Services::Services(const std::string& host, const ClientSettings& settings)
    : Services(MakeWebTransport(host, settings.pins ? settings.pins : std::make_shared<ServerPins>()),
               settings) {
    // Only this way in has a probe, hence the null checks in Pump and IsReachable. It refers to
    // the Exchange without owning it.
    probe_ = std::make_unique<ReachabilityProbe>(*exchange_);
}

Services::~Services() {
    exchange_->Shutdown();
}

void Services::Pump() {
    if (probe_) probe_->Update();
    exchange_->Pump();
}

void Services::SetNetworkOn(bool isOn) {
    exchange_->SetOn(isOn);
}

bool Services::IsReachable() const {
    return exchange_->IsOn() && (!probe_ || probe_->IsReachable());
}

}  // namespace torvik::backend
