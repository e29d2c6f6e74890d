/*
 * Gathers the loaded scenes, the fault count and the visible texts and reachable buttons into one
 * JSON object, without running a frame.
 */
#include "driver/Look.h"

#include "engine/Inspector.h"
#include "engine/base/Faults.h"
#include "engine/scene/Scenes.h"
#include "support/Json.h"

namespace torvik {
namespace {

Json Describe(const std::vector<Inspector::Sighting>& sightings, const char* key) {
    Json list = Json::array();
    for (const auto& [text, pixel] : sightings) {
        // Rounded to whole pixels. The caller's key decides whether the words appear as "text" or
        // as "name".
        list.push_back({{key, text}, {"x", std::lround(pixel.x)}, {"y", std::lround(pixel.y)}});
    }
    return list;
}

Json DescribeBoard() {
    return nullptr;
}

}  // namespace

Json Look() {
    return {{"scenes", Scenes::LoadedNames()},
            {"errors", Faults::Count()},
            {"texts", Describe(Inspector::VisibleTexts(), "text")},
            {"buttons", Describe(Inspector::ReachableButtons(), "name")},
            {"board", DescribeBoard()}};
}

}  // namespace torvik
