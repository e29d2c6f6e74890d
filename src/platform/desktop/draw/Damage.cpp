/*
 * Compares the stamps of two frames and gives the rectangles to draw again. DamageSince splits
 * both lists into stamps they share and stamps only one has. If the shared ones kept their order,
 * it marks the tiles under the others and narrows the result to their areas; if not, it compares a
 * fingerprint of each tile's stamps. Both ways end in RunsOf, which joins marked tiles into
 * rectangles.
 */
#include "platform/desktop/draw/Damage.h"

#include <algorithm>
#include <bit>

#include "platform/desktop/draw/Fingerprint.h"

namespace torvik::desktop {
namespace {

// A value for each tile of the screen, row by row.
struct Tiles {
    explicit Tiles(PixelRect screen)
        : columns(TilesIn(screen.right)),
          rows(TilesIn(screen.bottom)),
          values(static_cast<std::size_t>(columns) * rows) {}

    template <class Change>
    void Under(PixelRect area, const Change& change) {
        // The first tile is rounded down and the end up: an area from (40, 10) to (70, 40) takes
        // columns 1 and 2 and rows 0 and 1. The area must lie within the screen, as the index is
        // not checked.
        for (int row = area.top / kTileSide; row < TilesIn(area.bottom); ++row) {
            for (int column = area.left / kTileSide; column < TilesIn(area.right); ++column)
                change(values[static_cast<std::size_t>(row) * columns + column]);
        }
    }

    int columns;
    int rows;
    std::vector<std::uint64_t> values;
};

// Each tile's value is mixed with its stamps one after another, so the same stamps in another
// order give another value. A tile under no stamp stays 0.
Tiles FingerprintsOf(const std::vector<Shown>& shown, PixelRect screen) {
    Tiles tiles(screen);
    for (const Shown& one : shown)
        tiles.Under(one.area, [&](std::uint64_t& tile) { tile = Fingerprint::Of(tile, one.fingerprint); });
    return tiles;
}

// A run of tiles directly under one as wide makes that one taller.
void AddRun(std::vector<PixelRect>& damage, PixelRect run) {
    // Columns 1 and 2 changed in rows 0 and 1 give first {32, 0, 96, 32}, which the run of the
    // second row then stretches to {32, 0, 96, 64}. Since only equal widths join, the rectangles
    // never overlap.
    const auto above = std::ranges::find_if(damage, [&](PixelRect rect) {
        return rect.bottom == run.top && rect.left == run.left && rect.right == run.right;
    });
    if (above == damage.end()) {
        damage.push_back(run);
    } else {
        above->bottom = run.bottom;
    }
}

// The tiles for which `differs` holds, in runs along each row.
template <class Differs>
std::vector<PixelRect> RunsOf(PixelRect screen, int columns, int rows, const Differs& differs) {
    std::vector<PixelRect> damage;
    for (int row = 0; row < rows; ++row) {
        const auto changed = [&](int column) {
            return column < columns && differs(static_cast<std::size_t>(row) * columns + column);
        };
        for (int column = 0; column < columns; ++column) {
            const int first = column;
            while (changed(column)) ++column;
            // The loop's own step then passes over this column, already known to be unchanged.
            if (column == first) continue;
            const PixelRect run{first * kTileSide, row * kTileSide, column * kTileSide,
                                (row + 1) * kTileSide};
            // Tiles on the right and bottom edges may reach past the screen: at a width of 100 the
            // last one spans 96 to 128 and is cut at 100.
            AddRun(damage, run.Intersection(screen));
        }
    }
    return damage;
}

// The fingerprints of a frame's stamps, to look up in constant time. They are hashes already.
class Prints {
public:
    // At least twice as many slots as stamps, so that a search always meets a free slot and ends,
    // and a power of two, so that Mask can wrap the index. Three stamps get 8 slots.
    explicit Prints(const std::vector<Shown>& shown) : slots_(std::bit_ceil(2 * shown.size() + 2)) {
        for (const Shown& one : shown) {
            if (one.fingerprint == kFree) {
                // Zero marks a free slot, so a fingerprint that happens to be zero is remembered
                // apart.
                hasFree_ = true;
                continue;
            }
            std::size_t slot = SlotOf(one.fingerprint);
            while (slots_[slot] != kFree && slots_[slot] != one.fingerprint) slot = (slot + 1) & Mask();
            slots_[slot] = one.fingerprint;
        }
    }

    bool Has(std::uint64_t print) const {
        if (print == kFree) return hasFree_;
        for (std::size_t slot = SlotOf(print);; slot = (slot + 1) & Mask()) {
            if (slots_[slot] == print) return true;
            if (slots_[slot] == kFree) return false;
        }
    }

private:
    static constexpr std::uint64_t kFree = 0;

    std::size_t Mask() const { return slots_.size() - 1; }
    std::size_t SlotOf(std::uint64_t print) const { return static_cast<std::size_t>(print >> 20) & Mask(); }

    std::vector<std::uint64_t> slots_;
    bool hasFree_ = false;
};

// Those in `other` in their order, and the areas of the rest.
void Split(const std::vector<Shown>& shown, const Prints& other, std::vector<std::uint64_t>& kept,
           std::vector<PixelRect>& changed) {
    for (const Shown& one : shown) {
        if (other.Has(one.fingerprint)) {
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

std::vector<PixelRect> DamageSince(const std::vector<Shown>& before, const std::vector<Shown>& now,
                                   PixelRect screen) {
    // From A, B, C to A, C, D both lists keep A, C, and only the areas of B and D are marked. From
    // A, B to B, A nothing came or went, yet the kept lists differ, and the tiles must be
    // compared.
    std::vector<std::uint64_t> keptBefore;
    std::vector<std::uint64_t> keptNow;
    std::vector<PixelRect> changed;
    Split(before, Prints(now), keptBefore, changed);
    Split(now, Prints(before), keptNow, changed);
    // Stamps that changed places, or came in twice, may change any pixel of their tiles.
    if (keptBefore != keptNow) {
        const Tiles was = FingerprintsOf(before, screen);
        const Tiles is = FingerprintsOf(now, screen);
        return RunsOf(screen, is.columns, is.rows,
                      [&](std::size_t i) { return was.values[i] != is.values[i]; });
    }
    Tiles touched(screen);
    for (const PixelRect area : changed) touched.Under(area, [](std::uint64_t& tile) { tile = 1; });
    std::vector<PixelRect> damage =
        RunsOf(screen, touched.columns, touched.rows, [&](std::size_t i) { return touched.values[i] != 0; });
    for (PixelRect& area : damage) {
        // Each rectangle of tiles shrinks to what encloses the changed parts in it: a lone stamp
        // from (40, 10) to (70, 40) marks {32, 0, 96, 64} and gets its own area back. Shrinking
        // inside rectangles that do not overlap keeps them apart.
        PixelRect narrowed;
        for (const PixelRect stamp : changed) {
            const PixelRect part = area.Intersection(stamp);
            if (!part.IsEmpty()) narrowed = Enclosing(narrowed, part);
        }
        area = narrowed;
    }
    // An empty area in the middle of a tile still marks that tile, and is left with nothing to
    // draw.
    std::erase_if(damage, [](PixelRect area) { return area.IsEmpty(); });
    return damage;
}

}  // namespace torvik::desktop
