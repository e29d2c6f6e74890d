// Gives each arena its picture. A picture is several drawings put together, so it is a function that adds
// them.
#pragma once

#include <algorithm>
#include <functional>
#include <ranges>
#include <string>
#include <vector>

#include "core/util/Containers.h"

namespace torvik {

class Node;

struct MSConfig {
    using Picture = std::function<void(Node& frame)>;
    using NamedPicture = DataPair<std::string, Picture>;

    const Picture& GetSprite(const std::string& name) const {
        const auto found = std::ranges::find(displayImages, name, &NamedPicture::value1);
        return found == displayImages.end() ? defaultImage : found->value2;
    }
    const Picture& GetSprite(int bmIndex) const {
        return displayImages.at(static_cast<std::size_t>(bmIndex)).value2;
    }

    std::vector<NamedPicture> displayImages;
    Picture defaultImage;
};

}  // namespace torvik
