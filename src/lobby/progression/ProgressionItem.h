// One rung of the trophy ladder: an arena, or a milestone inside one.
#pragma once

#include <string>

#include "support/JsonFwd.h"

namespace torvik {

enum class MilestoneType { BIG_MS, SUB_MS, UNDEFINED };

struct ProgressionItem {
    std::string id;
    MilestoneType type = MilestoneType::BIG_MS;

    bool operator==(const ProgressionItem&) const = default;
};
TORVIK_JSON_RECORD(ProgressionItem);

}  // namespace torvik
