// The remote configuration: a few texts by key, chosen by the service rather than by the build.
#pragma once

#include <map>
#include <string>

#include "support/Future.h"

namespace torvik {

struct RemoteValues {
    std::map<std::string, std::string> values;

    // Empty for a key that the service does not hold.
    std::string GetString(const std::string& key) const {
        const auto found = values.find(key);
        return found == values.end() ? std::string() : found->second;
    }
};

class RemoteConfigService {
public:
    virtual ~RemoteConfigService() = default;

    // Always asks the service; nothing is cached. Rejected with a ServiceError.
    virtual Future<RemoteValues> Fetch() = 0;
};

}  // namespace torvik
