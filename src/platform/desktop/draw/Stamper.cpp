/*
 * Turns a draw list into stamps in two visits that run the same code. The first works out a cache
 * key for each raster in view, gathers the jobs of those the cache lacks and notes the last known
 * raster that covers the screen. The jobs above that item are then made at once and those below it
 * set aside, and the second visit starts at it and lays out the stamps. Scales are chosen from
 * what the frame before showed, so the sightings may change hands only after both visits. A key
 * must name everything that shapes its raster's pixels, or two looks would share one.
 */
#include "platform/desktop/draw/Stamper.h"

#include <iterator>
#include <utility>

#include "platform/desktop/draw/Fingerprint.h"
#include "platform/desktop/raster/BoxRaster.h"
#include "platform/desktop/raster/Fonts.h"
#include "platform/desktop/raster/Rasterize.h"

namespace torvik::desktop {
namespace {

constexpr float kLongestRasterSide = 4096;
// A raster may be enlarged this much in motion before the next rung is taken.
constexpr float kRungOverreach = 1.2F;
// A multiple of the natural scale, for text, polygons and boxes, whereas the lowest picture rung
// is the longer side in pixels.
constexpr float kLowestScaleRung = 0.5F;
constexpr float kLowestPictureRung = 32;
// In pixels. A drawing of this area takes about five milliseconds.
constexpr float kLargestPromptDrawing = 300 * 300;
constexpr std::size_t kLeastCacheBytes = 10 << 20;
constexpr std::size_t kCachedScreens = 2;

// The size is left out of these contents, and callers add a scale or a size in pixels to make the
// key. The leading letter keeps kinds apart whose fields happen to be equal.
std::uint64_t ContentOf(const Box& box) {
    return Fingerprint::Of('B', box.top, box.bottom, box.radius, box.border, box.borderColor, box.lip,
                           box.lipColor, box.gloss);
}
std::uint64_t ContentOf(const Drawing& drawing) {
    return Fingerprint::Of('D', drawing.name);
}
std::uint64_t ContentOf(const Emoji& emoji) {
    return Fingerprint::Of('E', emoji.text);
}
std::uint64_t ContentOf(const Glyph& glyph) {
    return Fingerprint::Of('G', glyph.text, glyph.fill, glyph.outline);
}
std::uint64_t ContentOf(const TextRun& run) {
    return Fingerprint::Of('T', run.text, run.size, static_cast<int>(run.weight), run.color, run.outline,
                           run.shadow, run.outlineColor);
}
std::uint64_t ContentOf(const Polygon& polygon) {
    std::uint64_t content = 'P';
    for (const Vec2 point : polygon.points) content = Fingerprint::Of(content, point);
    return content;
}

bool IsNear(Vec2 a, Vec2 b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y) < 5e-4F;
}

// False for anything turned, mirrored or stretched unevenly, since both axes must match the one
// scale.
bool OnlyScales(const Affine& transform, float scale) {
    return IsNear(transform.xAxis / scale, {1, 0}) && IsNear(transform.yAxis / scale, {0, 1});
}

// One infinity or NaN among the terms spoils the whole sum, so a single test serves for them all.
bool IsFinite(const DrawItem& item) {
    const Vec2 farCorner = item.toPixels.Apply(item.size);
    return std::isfinite(farCorner.x + farCorner.y + item.tint.a);
}

// Rounded, so that the noise of a turning transform does not read as a change of size.
float ScaleOf(const Affine& transform) {
    // A scale of 1.00003 gives 8192.25 steps, which round to 8192, and so reads as 1. The longer
    // axis counts, so that neither direction is short of pixels.
    constexpr float kSteps = 8192;
    return std::round(std::max(transform.xAxis.Length(), transform.yAxis.Length()) * kSteps) / kSteps;
}

// The power of two that serves for `size`.
float RungFor(float size, float lowest) {
    // A size of 70 gives 58.3, and so the rung 64, enlarged 1.09 times; a size of 80 gives 66.7
    // and takes 128. A size of zero ends at the lowest rung.
    return std::max(lowest, std::exp2(std::ceil(std::log2(size / kRungOverreach))));
}

float Bounded(float scale, Vec2 extent) {
    // An extent of 5000 by 100 is held to a scale of 0.82. The 1 keeps an empty extent from
    // dividing by zero.
    return std::min(scale, kLongestRasterSide / std::max({extent.x, extent.y, 1.0F}));
}

// Halves go up below zero too, so -1.5 becomes -1. Moving a thing by whole pixels therefore never
// changes how its edges round, as std::round would at the screen's left and top.
Vec2 Rounded(Vec2 point) {
    return {std::floor(point.x + 0.5F), std::floor(point.y + 0.5F)};
}

// For a raster of that scale whose origin is at `anchor` in the item.
Affine Anchored(const DrawItem& item, Vec2 anchor, float scale) {
    return item.toPixels * Affine::Of(anchor, 0, {1 / scale, 1 / scale});
}

// A raster's pixels, weighed by what one costs to make: a drawing's most, a box's least.
constexpr float kBoxEffort = 1;
constexpr float kLetterEffort = 4;
constexpr float kDrawingEffort = 8;

float Area(Vec2 size) {
    return size.x * size.y;
}

// The job holds copies, because it may run on another thread after the draw list has gone.
RasterJob Prepare(const Drawing& drawing, Vec2 room, const std::filesystem::path& artFolder) {
    return [drawing, room, artFolder] { return Rasterize(drawing, room, artFolder); };
}
template <class Picture>
RasterJob Prepare(const Picture& picture, Vec2 room, Fonts& fonts) {
    return PrepareRaster(picture, room, fonts);
}

}  // namespace

// The answer comes from the last frame's list alone, so both visits of a frame get the same one.
// What is noted twice does no harm to the search.
bool Stamper::Sightings::Recurs(std::uint64_t fingerprint) {
    now_.push_back(fingerprint);
    return std::ranges::binary_search(before_, fingerprint);
}

void Stamper::Sightings::EndFrame() {
    // The search in the next frame relies on this order.
    std::ranges::sort(now_);
    before_.swap(now_);
    now_.clear();
}

bool Stamper::Update(const DrawList& list) {
    screen_ = {{}, list.pixelSize};
    pixelsPerUnit_ = list.pixelsPerUnit;
    const auto screenBytes = static_cast<std::size_t>(list.pixelSize.x * list.pixelSize.y) * sizeof(Pixel);
    // A screen of 1920 by 1080 takes 8.3 million bytes, so the bound is 16.6 million; one of 800
    // by 600 falls back on the least, 10 MiB.
    const std::size_t bound = std::max(kLeastCacheBytes, kCachedScreens * screenBytes);
    firstShown_ = hiddenWants_ = 0;
    isGathering_ = true;
    Visit(list);
    isGathering_ = false;
    // With seven wanted and five of them hidden, the first five go aside and the last two are made
    // before any stamp is laid. The moved ones must be erased, or Make would be given their empty
    // jobs.
    const auto firstWantedShown = wanted_.begin() + static_cast<std::ptrdiff_t>(hiddenWants_);
    cache_.MakeAside({std::make_move_iterator(wanted_.begin()), std::make_move_iterator(firstWantedShown)},
                     bound);
    wanted_.erase(wanted_.begin(), firstWantedShown);
    cache_.Make(wanted_, crew_, bound);
    wanted_.clear();
    gathered_.clear();

    stamps_.clear();
    // Starting from the screen's size makes a resize count as a change even when the stamps come
    // out alike.
    const std::uint64_t before = std::exchange(fingerprint_, Fingerprint::Of(list.pixelSize));
    Visit(list);
    sightings_.EndFrame();
    cache_.EndFrame(bound);
    return fingerprint_ != before;
}

void Stamper::Visit(const DrawList& list) {
    for (visiting_ = isGathering_ ? 0 : firstShown_; visiting_ < list.items.size(); ++visiting_) {
        const DrawItem& item = list.items[visiting_];
        // An alpha that would round to 0 of 255 shows nothing, and a determinant near zero means
        // the item is squashed to a line.
        if (!IsFinite(item) || item.tint.a * 255 < 0.5F || std::abs(item.toPixels.Determinant()) < 1e-6F)
            continue;
        std::visit([&](const auto& shape) { Add(item, shape); }, item.shape);
    }
}

void Stamper::Add(const DrawItem& item, const Sprite& sprite) {
    const Rect bounds{{}, item.size};
    if (bounds.IsEmpty() || !IsInView(item, bounds)) return;
    if (const auto* box = std::get_if<Box>(&sprite)) AddBox(item, *box);
    if (const auto* drawing = std::get_if<Drawing>(&sprite)) AddPicture(item, *drawing, artFolder_);
    if (const auto* emoji = std::get_if<Emoji>(&sprite)) AddPicture(item, *emoji, fonts_);
    if (const auto* glyph = std::get_if<Glyph>(&sprite)) AddPicture(item, *glyph, fonts_);
}

void Stamper::Add(const DrawItem& item, const TextRun& run) {
    // Letters may reach beyond their item. A size of 40 with an outline of 2 and a shadow of 3
    // adds 25 on every side, lest text at the screen's edge be dropped too early.
    const Rect bounds = Rect{{}, item.size}.Grown(run.size / 2 + run.outline + run.shadow);
    if (run.text.empty() || !(run.size > 0) || !IsInView(item, bounds)) return;
    const std::uint64_t content = ContentOf(run);
    const float scale = RasterScale(item, content, bounds.Size());
    // Centres the capitals in the item's height. In a height of 60, capitals 28 tall get their
    // baseline at 44 and so stand from 16 to 44, with 16 left above and below.
    const float baseline = (item.size.y + fonts_.Letters(run.weight).CapHeight() * run.size) / 2;
    Place(
        item, Fingerprint::Of(content, scale), Anchored(item, {0, baseline}, scale),
        [&] { return PrepareRaster(run, scale, fonts_); }, kLetterEffort * Area(bounds.Size() * scale));
}

void Stamper::Add(const DrawItem& item, const Polygon& polygon) {
    const Rect bounds = Outline(polygon.points).Bounds();
    // The points are not covered by the item's own check for finite numbers, which looks at its
    // size.
    if (bounds.IsEmpty() || !std::isfinite(bounds.Size().Length()) || !IsInView(item, bounds)) return;
    const std::uint64_t content = ContentOf(polygon);
    const float scale = RasterScale(item, content, bounds.Size());
    Place(
        item, Fingerprint::Of(content, scale), Anchored(item, {}, scale),
        [&] { return RasterJob([polygon, scale] { return Rasterize(polygon, scale); }); },
        kLetterEffort * Area(bounds.Size() * scale));
}

void Stamper::AddBox(const DrawItem& item, const Box& box) {
    const float scale = RasterScale(item, ContentOf(box), item.size);
    Vec2 pixels;
    Affine toScreen;
    if (OnlyScales(item.toPixels, scale)) {
        // Each edge is rounded on its own, so boxes that touch leave no seam.
        toScreen.origin = Rounded(item.toPixels.origin);
        // A box from 10.4 to 30.7 covers pixels 10 to 31, and a neighbour that starts at 30.7
        // starts at 31 too. Rounding the width instead would give 20 and leave a gap.
        pixels = Rounded(item.toPixels.Apply(item.size)) - toScreen.origin;
        pixels = {std::max(pixels.x, 1.0F), std::max(pixels.y, 1.0F)};
    } else {
        // Rounded up to whole pixels, with the transform taking up the difference: 10.2 pixels
        // become 11, each shown a little narrower, so the box keeps its true size while it moves.
        pixels = {std::ceil(item.size.x * scale), std::ceil(item.size.y * scale)};
        toScreen = item.toPixels * Affine::Of({}, 0, {item.size.x / pixels.x, item.size.y / pixels.y});
    }
    // The raster leaves out columns that the stamp's stretch puts back, so boxes that differ only
    // in how far their middle is stretched share one. The key therefore holds the narrow width,
    // and the stamp's fingerprint adds the stretch.
    const NarrowBox narrow(box, scale, RoundToInt(pixels.x), RoundToInt(pixels.y));
    Place(
        item, Fingerprint::Of(ContentOf(narrow.style), narrow.glossInset, narrow.width, narrow.height),
        toScreen, [&] { return RasterJob([narrow] { return narrow.Rasterize(); }); },
        kBoxEffort * Area(pixels), RoundToInt(pixels.x) - narrow.width);
}

// A picture may also animate through its item's size, so its ladder is one of pixels rather than of scales.
template <class Picture, class Source>
void Stamper::AddPicture(const DrawItem& item, const Picture& picture, Source& source) {
    const std::uint64_t content = ContentOf(picture);
    float scale = ScaleOf(item.toPixels);
    const bool isNew = !sightings_.Recurs(content);
    // Sizes are compared in 64ths of a pixel. Both sightings are asked for before the choice
    // below, because asking is also what notes them for the next frame.
    const bool isSteady = sightings_.Recurs(Fingerprint::Of(content, Rounded(item.size * scale * 64)));
    // A picture that has just appeared unturned at its natural scale is taken to be at rest, which
    // spares it a borrowed raster in its first frame.
    if (isSteady || (isNew && OnlyScales(item.toPixels, pixelsPerUnit_))) {
        rests_[content] = Rounded(item.size * Bounded(scale, item.size));
    } else {
        scale = LentScale(content, item.size, scale);
    }
    scale = Bounded(scale, item.size);
    if constexpr (std::is_same_v<Picture, Drawing>) scale = ScaleAtHand(picture, item.size, scale);
    const Vec2 room = Rounded(item.size * scale);
    if (room.x < 1 || room.y < 1) return;
    const float effort = std::is_same_v<Picture, Drawing> ? kDrawingEffort : kLetterEffort;
    Place(
        item, Fingerprint::Of(content, room), Anchored(item, item.size / 2, scale),
        [&] { return Prepare(picture, room, source); }, effort * Area(room));
}

template <class Prepare>
void Stamper::Place(const DrawItem& item, std::uint64_t key, const Affine& toScreen, const Prepare& prepare,
                    float effort, int stretch) {
    // Later items lie on top, so the last one found to cover the screen wins, and all that was
    // wanted up to then lies under it. A key is gathered once, however many items share it.
    if (isGathering_) {
        if (const std::shared_ptr<const Raster>* raster = cache_.Find(key)) {
            if (MayCoverTheScreen(item) && CoversTheScreen(StampOf(item, key, toScreen, *raster, stretch))) {
                firstShown_ = visiting_;
                hiddenWants_ = wanted_.size();
            }
        } else if (gathered_.insert(key).second) {
            wanted_.push_back({key, prepare(), effort});
        }
        return;
    }
    std::optional<Stamp> stamp =
        StampOf(item, key, toScreen, cache_.Get(key, [&] { return prepare()(); }), stretch);
    if (!stamp) return;
    // Folded in order, so the same stamps in another order count as a change.
    fingerprint_ = Fingerprint::Of(fingerprint_, stamp->fingerprint);
    stamps_.push_back(std::move(*stamp));
}

std::optional<Stamp> Stamper::StampOf(const DrawItem& item, std::uint64_t key, const Affine& toScreen,
                                      std::shared_ptr<const Raster> raster, int stretch) const {
    Stamp stamp{.raster = std::move(raster), .stretch = stretch, .tint = ToPixel(item.tint)};
    const Bitmap& bitmap = stamp.raster->bitmap;
    // A raster's outermost pixels are clear, so one this small has nothing inside them.
    if (bitmap.Width() <= 2 || bitmap.Height() <= 2) return std::nullopt;
    stamp.toScreen = toScreen * Affine{.origin = -stamp.raster->origin};
    const PixelRect ink = stamp.Inked();
    if (ink.IsEmpty()) return std::nullopt;
    const Rect whole{{}, {static_cast<float>(bitmap.Width() + stretch), static_cast<float>(bitmap.Height())}};
    Rect inked{{static_cast<float>(ink.left), static_cast<float>(ink.top)},
               {static_cast<float>(ink.right), static_cast<float>(ink.bottom)}};
    if (OnlyScales(stamp.toScreen, 1)) {
        // The whole transform is replaced, not just its origin: IsAligned compares exactly, and
        // axes that are only nearly 1 would fail it and lose the opaque area.
        stamp.toScreen = {.origin = Rounded(stamp.toScreen.origin)};
        inked = inked.Intersection(whole.Grown(-1));
    } else {
        // A sample mixes the pixels up to one away from it; the half pixel beyond is room for rounding.
        inked = inked.Grown(1).Intersection(whole);
    }
    stamp.area =
        PixelRect::Nearest(stamp.toScreen.Bounds(inked).Intersection(item.clip).Intersection(screen_));
    if (stamp.area.IsEmpty()) return std::nullopt;
    stamp.fingerprint =
        Fingerprint::Of(key, stretch, stamp.toScreen.xAxis, stamp.toScreen.yAxis, stamp.toScreen.origin,
                        stamp.tint, stamp.area.left, stamp.area.top, stamp.area.right, stamp.area.bottom);
    return stamp;
}

// Only what the cache already holds is looked at: what covers the screen stays from scene to scene.
bool Stamper::MayCoverTheScreen(const DrawItem& item) const {
    const Rect bounds = item.toPixels.Bounds(Rect{{}, item.size});
    const auto encloses = [&](Rect rect) {
        return rect.min.x <= screen_.min.x && rect.min.y <= screen_.min.y && rect.max.x >= screen_.max.x &&
               rect.max.y >= screen_.max.y;
    };
    // A cheap test by bounds, which a turned item may pass without filling the corners;
    // CoversTheScreen then judges the stamp itself.
    return item.tint.a >= 1 && encloses(bounds) && encloses(item.clip);
}

bool Stamper::CoversTheScreen(const std::optional<Stamp>& stamp) const {
    const PixelRect screen = PixelRect::Nearest(screen_);
    return stamp && stamp->area == screen && stamp->OpaqueArea() == screen;
}

// The scale wanted or, while that is on order, the best rung that costs this frame little.
float Stamper::ScaleAtHand(const Drawing& drawing, Vec2 size, float wanted) {
    // Must match the key AddPicture gives the same room, or the raster ordered here would never be
    // found when it is ready.
    const auto keyOf = [&](Vec2 room) { return Fingerprint::Of(ContentOf(drawing), room); };
    const auto isAtHand = [&](Vec2 room) {
        return room.x * room.y <= kLargestPromptDrawing || cache_.Has(keyOf(room));
    };
    const Vec2 room = Rounded(size * wanted);
    if (isAtHand(room)) return wanted;

    cache_.Order(keyOf(room), [drawing, room, art = artFolder_] { return Rasterize(drawing, room, art); });
    const float side = std::max(size.x, size.y);
    // For a wanted side of 600 the rung is 512, too large to make at once; unless that is cached,
    // halving gives 256, whose 65536 pixels are within the limit. The loop ends because small
    // enough sizes always pass.
    float scale = RungFor(side * wanted, kLowestPictureRung) / side;
    while (!isAtHand(Rounded(size * scale))) scale /= 2;
    return scale;
}

// A picture in motion borrows the raster it had at rest while that is no further from its size than a rung
// may be, so that a pulse or a popup's swing makes no raster; failing that, the one at its own size, where it
// will most likely stop. Otherwise a rung of the ladder.
float Stamper::LentScale(std::uint64_t content, Vec2 size, float scale) const {
    const float side = std::max(size.x, size.y);
    const auto rest = rests_.find(content);
    if (rest != rests_.end()) {
        const Vec2 room = rest->second;
        const float lent = std::max(room.x, room.y) / side;
        // A raster kept from scale 1 serves for scales from 0.6 to 1.2, the same span that a rung
        // covers.
        const bool isNear = lent * kRungOverreach >= scale && lent * kRungOverreach <= 2 * scale;
        // The item's proportions may have changed since it rested; then the rounded size differs
        // and no raster of that shape exists to borrow.
        if (isNear && Rounded(size * lent) == room && cache_.Expects(Fingerprint::Of(content, room)))
            return lent;
    }
    const float natural = Bounded(pixelsPerUnit_, size);
    if (natural * kRungOverreach >= scale && natural * kRungOverreach <= 2 * scale) return natural;
    return RungFor(side * scale, kLowestPictureRung) / side;
}

float Stamper::RasterScale(const DrawItem& item, std::uint64_t content, Vec2 extent) {
    if (OnlyScales(item.toPixels, pixelsPerUnit_)) return Bounded(pixelsPerUnit_, extent);
    const float scale = ScaleOf(item.toPixels);
    // A scale seen in the last frame too is taken as held, and gets an exact raster. Otherwise, at
    // 1 pixel per unit, a scale of 1.5 takes the rung 2.
    if (sightings_.Recurs(Fingerprint::Of(content, scale))) return Bounded(scale, extent);
    return Bounded(pixelsPerUnit_ * RungFor(scale / pixelsPerUnit_, kLowestScaleRung), extent);
}

bool Stamper::IsInView(const DrawItem& item, Rect bounds) const {
    // Tests the upright bounds, so a turned item may pass with only an empty corner in view.
    return !item.toPixels.Bounds(bounds).Intersection(item.clip).Intersection(screen_).IsEmpty();
}

}  // namespace torvik::desktop
