/*
 * Turns a time from 0 to 1 into progress along a curve. Eased handles the ends and Linear itself,
 * then finds the family and form of the rest by arithmetic on the enum's value, so the order of
 * Ease and that of kCurves must change together.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace torvik {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Four parabolas that meet at a height of 1, each with its low point at `middle`.
float BounceOut(float t) {
    const auto hop = [t](float middle, float lowest) {
        return 7.5625F * (t - middle) * (t - middle) + lowest;
    };
    if (t < 1 / 2.75F) return hop(0, 0);
    if (t < 2 / 2.75F) return hop(1.5F / 2.75F, 0.75F);
    if (t < 2.5F / 2.75F) return hop(2.25F / 2.75F, 0.9375F);
    return hop(2.625F / 2.75F, 0.984375F);
}

// The "in" form of each family, in the order of Ease. The other two forms are its reflections.
constexpr std::array<float (*)(float), 7> kCurves{
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return std::exp2(10 * t - 10); },
    [](float t) { return t * t * (2.70158F * t - 1.70158F); },
    [](float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75F) * 2 * kPi / 3); },
    [](float t) { return 1 - BounceOut(1 - t); },
};

}  // namespace

float Eased(Ease ease, float t) {
    // The ends are exact here, which the curves alone don't give: the exponential one is about
    // 0.001 at 0.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;

    // OutBack is 14, so its index is 13: 13 / 3 = 4 picks the fifth curve and 13 % 3 = 1 its "out"
    // form.
    const auto index = static_cast<std::size_t>(ease) - 1;
    const auto in = kCurves.at(index / 3);
    if (index % 3 == 0) return in(t);
    if (index % 3 == 1) return 1 - in(1 - t);
    return t < 0.5F ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace torvik
