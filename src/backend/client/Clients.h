// The platform's service interfaces, spoken to our backend through an Exchange.
#pragma once

#include <memory>
#include <string>

#include "platform/services/CloudStorage.h"
#include "platform/services/GameServerClient.h"
#include "platform/services/HttpClient.h"
#include "platform/services/RemoteConfigService.h"

namespace torvik::backend {

// A declaration is enough, since the factories only pass a shared_ptr on.
class Exchange;

// Clients given the same Exchange share its switch, and their answers arrive only while someone
// keeps calling its Pump. The locale goes out with each Get.
std::unique_ptr<HttpClient> MakeHttpClient(std::shared_ptr<Exchange> exchange, std::string locale);
std::unique_ptr<RemoteConfigService> MakeRemoteConfigService(std::shared_ptr<Exchange> exchange);
std::unique_ptr<CloudStorage> MakeCloudStorage(std::shared_ptr<Exchange> exchange);
std::unique_ptr<GameServerClient> MakeGameServerClient(std::shared_ptr<Exchange> exchange);
std::unique_ptr<RealtimeSocket> MakeRealtimeSocket(std::shared_ptr<Exchange> exchange);

}  // namespace torvik::backend
