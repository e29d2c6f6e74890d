// Text that changes over time.
#pragma once

#include <string>

#include "ui/widgets/GameText.h"

namespace torvik {
namespace UIUtils::StringEffects {

// Reveals the text from its start.
void TypeWriterEffect(const std::string& targetValue, GameText& targetField, float duration);
// Counts from `currentValue` to `targetValue`.
void IntMeterEffect(int targetValue, GameText& targetField, float duration, int currentValue = 0);

}  // namespace UIUtils::StringEffects

namespace StringEffects = UIUtils::StringEffects;

}  // namespace torvik
