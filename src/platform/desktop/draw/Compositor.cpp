#include "platform/desktop/draw/Compositor.h"

#include "platform/desktop/draw/Lanes.h"

#include <algorithm>
#include <utility>

namespace torvik::desktop {
namespace {

constexpr Pixel kNoTint = 0xFFFFFFFF;
constexpr Pixel kOpaqueBlack = 0xFF000000;

// Positions in a raster, in 65,536ths of a pixel.
using Fixed = std::int64_t;
constexpr int kFractionBits = 16;
constexpr Fixed kOne = Fixed{1} << kFractionBits;

Fixed ToFixed(float value) {
    return static_cast<Fixed>(static_cast<double>(value) * kOne);
}

// The three ways to apply a tint, as types, so that each loop is compiled without the tests it does not need;
// to a pixel, or to two in lanes.
struct AsItIs {
    Pixel operator()(Pixel pixel) const { return pixel; }
    lanes::Pair operator()(lanes::Pair pair) const { return pair; }
};
struct Fade {
    explicit Fade(std::uint32_t alpha) : share(alpha), shares(lanes::Splat(alpha * 0x01010101)) {}
    Pixel operator()(Pixel pixel) const { return Faded(pixel, share); }
    lanes::Pair operator()(lanes::Pair pair) const { return lanes::Faded(pair, shares); }
    std::uint32_t share;
    lanes::Pair shares;
};
struct Multiply {
    explicit Multiply(Pixel tint) : tint(tint), factors(lanes::Splat(tint) + 1) {}
    Pixel operator()(Pixel pixel) const {
        const auto channel = [&](int shift) {
            return ((pixel >> shift & 0xFF) * ((tint >> shift & 0xFF) + 1)) >> 8 << shift;
        };
        return channel(0) | channel(8) | channel(16) | channel(24);
    }
    lanes::Pair operator()(lanes::Pair pair) const { return pair * factors >> 8; }
    Pixel tint;
    lanes::Pair factors;
};

void FillSpan(Pixel* row, int from, int to, Pixel color) {
    if (color >= kOpaqueBlack) {
        for (int x = from; x < to; ++x) row[x] = color;
    } else if (color != 0) {
        const lanes::Pair above = lanes::Splat(color);
        int x = from;
        for (; x + 2 <= to; x += 2) lanes::LayOver(row + x, above);
        if (x < to) row[x] = Over(color, row[x]);
    }
}

// As Over, which leaves an opaque pixel as it is and keeps what lies under a clear one, spared the blend.
void LayOver(Pixel& below, Pixel pixel) {
    if (pixel >= kOpaqueBlack) {
        below = pixel;
    } else if (pixel != 0) {
        below = Over(pixel, below);
    }
}

// Blended whatever their alpha: laid over in lanes, an opaque pixel and a clear one come out as LayOver's.
template <class Tint>
void BlendSpan(Pixel* row, int from, int to, const Pixel* source, int sourceStart, Tint tint) {
    int x = from;
    for (; x + 2 <= to; x += 2) lanes::LayOver(row + x, tint(lanes::Load(source + x - sourceStart)));
    if (x < to) LayOver(row[x], tint(source[x - sourceStart]));
}

template <class Tint>
void CopyAligned(const Stamp& stamp, PixelRect area, PixelView target, Tint tint) {
    const int left = static_cast<int>(stamp.toScreen.origin.x);
    const int top = static_cast<int>(stamp.toScreen.origin.y);
    const int middle = stamp.MiddleColumn();
    const int flatFrom = std::clamp(left + middle, area.left, area.right);
    const int flatTo = std::clamp(left + middle + stamp.stretch, area.left, area.right);
    for (int y = area.top; y < area.bottom; ++y) {
        const Pixel* source = stamp.raster->bitmap.Row(y - top);
        Pixel* row = target.Row(y);
        BlendSpan(row, area.left, flatFrom, source, left, tint);
        FillSpan(row, flatFrom, flatTo, tint(source[middle]));
        BlendSpan(row, flatTo, area.right, source, left + stamp.stretch, tint);
    }
}

// Reads a stretched raster between its pixels; (0, 0) is the centre of the first. Most are not stretched,
// and are read without the step over the stretch.
template <bool kIsStretched>
class Sampler {
public:
    explicit Sampler(const Stamp& stamp)
        : pixels_(stamp.raster->bitmap.Row(0)),
          pitch_(stamp.raster->bitmap.Width()),
          flatFrom_(stamp.MiddleColumn() * kOne),
          stretch_(stamp.stretch * kOne),
          inked_(InkedSamples(stamp)) {}

    // Only where Inside allows: in the raster.
    [[gnu::always_inline]] Pixel At(Fixed u, Fixed v) const {
        if constexpr (kIsStretched) u -= std::clamp<Fixed>(u - flatFrom_, 0, stretch_);
        const Pixel* above = pixels_ + (v >> kFractionBits) * pitch_ + (u >> kFractionBits);
        const Pixel* below = above + pitch_;
        if (above[0] == above[1] && below[0] == below[1] && above[0] == below[0]) return above[0];
        return lanes::Bilinear(above, below, u >> 8 & 0xFF, v >> 8 & 0xFF);
    }

    // The columns from `from` to `to` whose samples, at `u + x * du` and `v + x * dv`, fall inside.
    // Those whose four pixels are all clear add nothing, and are left out.
    std::pair<int, int> Inside(Fixed u, Fixed du, Fixed v, Fixed dv, int from, int to) const {
        const auto [uFrom, uTo] = Within(u - inked_.uFrom, du, inked_.uTo - inked_.uFrom);
        const auto [vFrom, vTo] = Within(v - inked_.vFrom, dv, inked_.vTo - inked_.vFrom);
        const Fixed first = std::clamp<Fixed>(std::max(uFrom, vFrom), from, to);
        return {static_cast<int>(first), static_cast<int>(std::clamp<Fixed>(std::min(uTo, vTo), first, to))};
    }

    // How many steps of `du` from `u` stay in the stretched column.
    Fixed FlatSteps(Fixed u, Fixed du) const { return (flatFrom_ + stretch_ - u) / du; }
    bool IsFlat(Fixed u) const { return u >= flatFrom_ && u < flatFrom_ + stretch_; }

private:
    // Where samples may fall: within the raster, so that all four pixels are in it, and within a pixel of
    // its ink, to the left of it and above it, since a sample mixes those at and after its whole position.
    struct Samples {
        Fixed uFrom;
        Fixed uTo;
        Fixed vFrom;
        Fixed vTo;
    };
    static Samples InkedSamples(const Stamp& stamp) {
        const Bitmap& bitmap = stamp.raster->bitmap;
        const PixelRect ink = stamp.Inked();
        const Fixed width = (bitmap.Width() - 1 + stamp.stretch) * kOne;
        const Fixed height = (bitmap.Height() - 1) * kOne;
        return {std::clamp<Fixed>((ink.left - 1) * kOne, 0, width),
                std::clamp<Fixed>(ink.right * kOne, 0, width),
                std::clamp<Fixed>((ink.top - 1) * kOne, 0, height),
                std::clamp<Fixed>(ink.bottom * kOne, 0, height)};
    }

    static Fixed FloorDiv(Fixed n, Fixed d) { return n >= 0 ? n / d : -((d - 1 - n) / d); }
    // The x, from the first to just after the last, with 0 <= start + x * step < end.
    static std::pair<Fixed, Fixed> Within(Fixed start, Fixed step, Fixed end) {
        constexpr Fixed kAll = Fixed{1} << 40;
        if (step == 0) return start >= 0 && start < end ? std::pair{-kAll, kAll} : std::pair{kAll, -kAll};
        if (step > 0) return {-FloorDiv(start, step), -FloorDiv(start - end, step)};
        return {FloorDiv(start - end, -step) + 1, FloorDiv(start, -step) + 1};
    }

    const Pixel* pixels_;
    std::ptrdiff_t pitch_;
    Fixed flatFrom_;
    Fixed stretch_;
    Samples inked_;
};

// Where a row's first sample falls in the raster. One body for drawing and for finding what is opaque, so
// that both see the same rounding; kept out of line, since inlined the compiler may fuse its arithmetic
// differently in each caller.
struct RowStart {
    Fixed u;
    Fixed v;
};
[[gnu::noinline]] RowStart StartOf(const Affine& toRaster, int y) {
    // Counted from the screen's edge, so that a pixel comes out the same whatever area is being redrawn.
    const Vec2 start = toRaster.Apply({0.5F, static_cast<float>(y) + 0.5F});
    return {ToFixed(start.x - 0.5F), ToFixed(start.y - 0.5F)};
}

template <bool kIsStretched, class Tint>
void Resample(const Stamp& stamp, PixelRect area, PixelView target, Tint tint) {
    const Sampler<kIsStretched> sampler(stamp);
    const Affine toRaster = stamp.toScreen.Inverse();
    const Fixed du = ToFixed(toRaster.xAxis.x);
    const Fixed dv = ToFixed(toRaster.xAxis.y);
    const bool hasFlatRuns = kIsStretched && dv == 0 && du > 0;
    for (int y = area.top; y < area.bottom; ++y) {
        const auto [firstU, firstV] = StartOf(toRaster, y);
        Pixel* row = target.Row(y);
        // Outside the raster nothing is drawn; the corners of a turned one's area are skipped.
        const auto [from, to] = sampler.Inside(firstU, du, firstV, dv, area.left, area.right);
        for (int x = from; x < to; ++x) {
            const Fixed u = firstU + x * du;
            const Pixel pixel = sampler.At(u, firstV + x * dv);
            if (hasFlatRuns && sampler.IsFlat(u)) {
                const auto last = static_cast<int>(std::min<Fixed>(x + sampler.FlatSteps(u, du), to - 1));
                FillSpan(row, x, last + 1, tint(pixel));
                x = last;
            } else if (pixel != 0) {
                LayOver(row[x], tint(pixel));
            }
        }
    }
}

template <class Tint>
void CompositeTinted(const Stamp& stamp, PixelRect area, PixelView target, Tint tint) {
    if (stamp.IsAligned()) {
        CopyAligned(stamp, area, target, tint);
    } else if (stamp.stretch > 0) {
        Resample<true>(stamp, area, target, tint);
    } else {
        Resample<false>(stamp, area, target, tint);
    }
}

// The longest run, from the first, of `from` to `to` for which `isOpaque` holds.
template <class IsOpaque>
std::pair<int, int> OpaqueRun(int from, int to, IsOpaque isOpaque) {
    while (from < to && !isOpaque(from)) ++from;
    int end = from;
    while (end < to && isOpaque(end)) ++end;
    return {from, end};
}

// A sample mixes at most the pixels at and after its whole position, with weights that sum to one: where both
// columns and both rows are opaque, so is the sample, exactly, and an opaque tint keeps it so. In the
// stretched column the sample is the middle column's own.
PixelRect ScaledOpaqueArea(const Stamp& stamp) {
    const PixelRect core = stamp.raster->opaque;
    const Affine toRaster = stamp.toScreen.Inverse();
    const Fixed du = ToFixed(toRaster.xAxis.x);
    const bool isUpright = toRaster.xAxis.y == 0 && toRaster.yAxis.x == 0 && toRaster.yAxis.y > 0 && du > 0;
    if (!isUpright || core.IsEmpty() || stamp.area.IsEmpty()) return {};
    // The core in the stretched raster's columns.
    const Fixed coreLeft = stamp.Stretched(core.left);
    const Fixed coreRight = stamp.Stretched(core.right);
    // Turning is ruled out, so a row's samples start at the same column on every row.
    const Fixed firstU = StartOf(toRaster, stamp.area.top).u;
    const auto [left, right] = OpaqueRun(stamp.area.left, stamp.area.right, [&](int x) {
        const Fixed column = (firstU + x * du) >> kFractionBits;
        return column >= coreLeft && column + 1 < coreRight;
    });
    if (left == right) return {};
    const auto [top, bottom] = OpaqueRun(stamp.area.top, stamp.area.bottom, [&](int y) {
        const Fixed row = StartOf(toRaster, y).v >> kFractionBits;
        return row >= core.top && row + 1 < core.bottom;
    });
    return top == bottom ? PixelRect{} : PixelRect{left, top, right, bottom};
}

}  // namespace

PixelRect OpaqueArea(const Stamp& stamp) {
    if (stamp.IsAligned() || stamp.tint >> 24 != 0xFF) return stamp.OpaqueArea();
    return ScaledOpaqueArea(stamp);
}

void Composite(const Stamp& stamp, PixelRect area, PixelView target) {
    area = area.Intersection(stamp.area);
    if (area.IsEmpty()) return;
    const std::uint32_t alpha = stamp.tint >> 24;
    if (stamp.tint == kNoTint) {
        CompositeTinted(stamp, area, target, AsItIs{});
    } else if (stamp.tint == alpha * 0x01010101) {
        CompositeTinted(stamp, area, target, Fade{alpha});
    } else {
        CompositeTinted(stamp, area, target, Multiply{stamp.tint});
    }
}

void Clear(PixelRect area, PixelView target) {
    for (int y = area.top; y < area.bottom; ++y) FillSpan(target.Row(y), area.left, area.right, kOpaqueBlack);
}

}  // namespace torvik::desktop
