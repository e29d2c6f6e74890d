// One rung of the trophy ladder: an arena, or a milestone inside one.
#pragma once

#include <string>

#include "economy/config/MilestoneType.h"
#include "support/JsonFwd.h"

namespace torvik {

struct ProgressionItem {
    std::string id;
    MilestoneType type = MilestoneType::BIG_MS;

    bool operator==(const ProgressionItem&) const = default;
};
TORVIK_JSON_RECORD(ProgressionItem);

}  // namespace torvik
