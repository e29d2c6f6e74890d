// Whether a milestone id names an arena or a milestone inside one, as the economy's configuration says.
#pragma once

namespace torvik {

enum class MilestoneType { BIG_MS, SUB_MS, UNDEFINED };

}  // namespace torvik
