#include "platform/desktop/draw/Damage.h"

#include <algorithm>

namespace torvik::desktop {
namespace {

std::vector<std::uint64_t> SortedPrints(const std::vector<Shown>& shown) {
    std::vector<std::uint64_t> prints;
    prints.reserve(shown.size());
    for (const Shown& one : shown) prints.push_back(one.fingerprint);
    std::ranges::sort(prints);
    return prints;
}

// Those in `other` in their order, and the areas of the rest.
void Split(const std::vector<Shown>& shown, const std::vector<std::uint64_t>& other,
           std::vector<std::uint64_t>& kept, std::vector<PixelRect>& changed) {
    for (const Shown& one : shown) {
        if (std::ranges::binary_search(other, one.fingerprint)) {
            kept.push_back(one.fingerprint);
        } else {
            changed.push_back(one.area);
        }
    }
}

PixelRect Enclosing(PixelRect a, PixelRect b) {
    if (a.IsEmpty()) return b;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

}  // namespace

std::vector<Shown> ShownOf(const std::vector<Stamp>& stamps) {
    std::vector<Shown> shown;
    shown.reserve(stamps.size());
    for (const Stamp& stamp : stamps) shown.push_back({stamp.fingerprint, stamp.area});
    return shown;
}

std::vector<PixelRect> Narrowed(std::vector<PixelRect> damage, const std::vector<Shown>& before,
                                const std::vector<Shown>& now) {
    std::vector<std::uint64_t> keptBefore;
    std::vector<std::uint64_t> keptNow;
    std::vector<PixelRect> changed;
    Split(before, SortedPrints(now), keptBefore, changed);
    Split(now, SortedPrints(before), keptNow, changed);
    // Stamps that changed places, or came in twice, may change any pixel of their tiles.
    if (keptBefore != keptNow) return damage;
    for (PixelRect& area : damage) {
        PixelRect narrowed;
        for (const PixelRect stamp : changed) {
            const PixelRect part = area.Intersection(stamp);
            if (!part.IsEmpty()) narrowed = Enclosing(narrowed, part);
        }
        area = narrowed;
    }
    std::erase_if(damage, [](PixelRect area) { return area.IsEmpty(); });
    return damage;
}

}  // namespace torvik::desktop
