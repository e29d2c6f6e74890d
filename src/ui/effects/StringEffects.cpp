/*
 * Drives a text field from an integer tween, whose callback writes each value.
 */
#include "ui/effects/StringEffects.h"

#include "engine/tween/Tween.h"
#include "support/Utf8.h"

namespace torvik::UIUtils::StringEffects {

void TypeWriterEffect(const std::string& targetValue, GameText& targetField, float duration) {
    // The text is copied because the tween outlives this call; the field is held by reference.
    const auto reveal = [&targetField, targetValue](int count) {
        targetField.SetText(std::string(utf8::Prefix(targetValue, static_cast<std::size_t>(count))));
    };
    // Clears the old text at once, before the tween's first step.
    reveal(0);
    // Counts in the unit that Prefix takes, since bytes would overrun text beyond ASCII.
    tween::Int(targetField, 0, static_cast<int>(utf8::Length(targetValue)), duration, {&targetField, reveal});
}

void IntMeterEffect(int targetValue, GameText& targetField, float duration, int currentValue) {
    const auto write = [&targetField](int value) { targetField.SetText(value); };
    write(currentValue);
    tween::Int(targetField, currentValue, targetValue, duration, {&targetField, write});
}

}  // namespace torvik::UIUtils::StringEffects
