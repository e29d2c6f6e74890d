// The flag of every country, by its three-letter code.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/draw/Sprite.h"

namespace torvik {
namespace ProfileUtils {

class FlagsObject {
public:
    FlagsObject();

    // In any letter case. An empty or unknown code gives the default flag.
    Sprite GetSpriteForCountry(std::string_view country) const;

    const Sprite defaultFlag;

private:
    std::map<std::string, Sprite> allFlags_;
};

namespace FlagsManager {
const FlagsObject& obj();
}

}  // namespace ProfileUtils

using ProfileUtils::FlagsObject;
namespace FlagsManager = ProfileUtils::FlagsManager;

}  // namespace torvik
