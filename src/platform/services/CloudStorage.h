// The store of configuration files.
#pragma once

#include <string>

#include "support/Future.h"

namespace torvik {

class CloudStorage {
public:
    virtual ~CloudStorage() = default;

    // The whole text of the file, such as "Prod/Game-Economy-Set/economy.json". A request that gets no reply
    // within 10 seconds is made twice more; after that, or on an error reply, it is rejected with a
    // ServiceError.
    virtual Future<std::string> Download(const std::string& key) = 0;
};

}  // namespace torvik
