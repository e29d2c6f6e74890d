// The way to a service in the same process: no port, no thread and no time-outs. Calls wait in line, and the
// service does its work, and its timed duties, when the caller collects.
#pragma once

#include <memory>

#include "support/net/Transport.h"
#include "support/net/WebService.h"

namespace torvik::backend {

std::unique_ptr<Transport> MakeInProcessTransport(std::shared_ptr<WebService> service);

}  // namespace torvik::backend
