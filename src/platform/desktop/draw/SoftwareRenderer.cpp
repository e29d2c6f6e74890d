/*
 * Draws a list of stamps into its own picture or a window's pixels, painting only what changed.
 * Both forms of Render end in Draw, which updates the stamper, finds the damage against the stamps
 * last shown and has Paint split it into bands. This relies on the target still holding the last
 * frame: isDrawn_ says whether it does, and a new target or Forget clears it, so that the next
 * frame is painted whole.
 */
#include "platform/desktop/draw/SoftwareRenderer.h"

#include <utility>

#include "platform/desktop/draw/Compositor.h"
#include "platform/desktop/draw/Damage.h"

namespace torvik::desktop {
namespace {

// Less is drawn sooner than helpers wake.
constexpr std::int64_t kPixelsWorthSharing = 128 << 10;

}  // namespace

std::vector<PixelRect> SoftwareRenderer::Render(const DrawList& list) {
    const PixelRect screen = PixelRect::Nearest({{}, list.pixelSize});
    // A new size gives a new view, which Draw takes for a new target and paints whole.
    if (screen != picture_.Bounds()) picture_ = Bitmap(screen.Width(), screen.Height());
    return Draw(list, PixelView::Of(picture_));
}

std::vector<PixelRect> SoftwareRenderer::Render(const DrawList& list, PixelView target) {
    // Its tiles would not be the screen's.
    if (target.Bounds() != PixelRect::Nearest({{}, list.pixelSize})) return {};
    bool isTakenOver = false;
    if (target != target_ && target_ == PixelView::Of(picture_) && target.Bounds() == picture_.Bounds() &&
        isDrawn_) {
        // The first frame, drawn before the window opened, is copied rather than drawn again.
        CopyOut({picture_.Bounds()}, target);
        // Set here so that Draw does not see a new target, and paints just what changed since the
        // copied frame.
        target_ = target;
        isTakenOver = true;
    }
    // Must follow the copy, which reads from the picture.
    picture_ = Bitmap();
    std::vector<PixelRect> damage = Draw(list, target);
    // After the copy all of the window's pixels are new to it, however little Draw painted.
    return isTakenOver ? std::vector{target.Bounds()} : damage;
}

void SoftwareRenderer::Forget() {
    // Concerns a target from outside; the renderer's own picture still holds its frame.
    if (target_ != PixelView::Of(picture_)) isDrawn_ = false;
}

std::vector<PixelRect> SoftwareRenderer::Draw(const DrawList& list, PixelView target) {
    const bool isChanged = stamper_.Update(list);
    if (target != target_) {
        target_ = target;
        isDrawn_ = false;
    }
    if (!isChanged && isDrawn_) return {};
    // Replaced even when the whole target is painted, so that the next frame has this one to
    // compare with.
    const std::vector<Shown> before = std::exchange(shown_, ShownOf(stamper_.Stamps()));
    std::vector<PixelRect> damage =
        isDrawn_ ? DamageSince(before, shown_, target_.Bounds()) : std::vector{target_.Bounds()};
    isDrawn_ = true;
    Paint(damage, FirstStampOfTiles());
    return damage;
}

// Finds for each tile the last stamp that hides all below it there, so that painting can start
// from that one. Tiles that no stamp fills with opaque pixels keep kClearFirst.
std::vector<int> SoftwareRenderer::FirstStampOfTiles() const {
    const int columns = TilesIn(target_.width);
    const int rows = TilesIn(target_.height);
    std::vector<int> firsts(static_cast<std::size_t>(columns) * rows, kClearFirst);
    // A tile on the screen's edge is whole when what lies on the screen is.
    const auto tilesBefore = [](int pixel, int edge, int tiles) {
        // On a target 100 wide, an opaque part ending at 70 fills tiles up to column 1, as column
        // 2 would need 96. One ending at 100 fills all 4, though the last tile is just 4 pixels
        // wide.
        return pixel >= edge ? tiles : pixel / kTileSide;
    };
    const std::vector<Stamp>& stamps = stamper_.Stamps();
    for (std::size_t i = 0; i < stamps.size(); ++i) {
        const PixelRect opaque = OpaqueArea(stamps[i]);
        if (opaque.IsEmpty()) continue;
        const int right = tilesBefore(opaque.right, target_.width, columns);
        const int bottom = tilesBefore(opaque.bottom, target_.height, rows);
        // The near edges round up, since a tile covered in part still shows what lies under. Later
        // stamps overwrite earlier ones, so the topmost wins.
        for (int row = TilesIn(opaque.top); row < bottom; ++row) {
            for (int column = TilesIn(opaque.left); column < right; ++column)
                firsts[row * columns + column] = static_cast<int>(i);
        }
    }
    return firsts;
}

void SoftwareRenderer::Paint(const std::vector<PixelRect>& damage, const std::vector<int>& firsts) {
    // A row of tiles in each area is one job: the jobs share no pixel.
    std::vector<PixelRect> bands;
    std::int64_t pixels = 0;
    for (const PixelRect area : damage) {
        pixels += std::int64_t{area.Width()} * area.Height();
        // Cuts at tile borders, so that a band stays in one row of tiles, as PaintBand needs: an
        // area from y 10 to 40 gives bands 10 to 32 and 32 to 40.
        for (int row = area.top / kTileSide; row * kTileSide < area.bottom; ++row) {
            bands.push_back({area.left, std::max(area.top, row * kTileSide), area.right,
                             std::min(area.bottom, (row + 1) * kTileSide)});
        }
    }
    const auto paint = [&](std::size_t band) { PaintBand(bands[band], firsts); };
    if (pixels < kPixelsWorthSharing) {
        for (std::size_t band = 0; band < bands.size(); ++band) paint(band);
    } else {
        crew_.ForEach(bands.size(), paint);
    }
}

void SoftwareRenderer::PaintBand(PixelRect band, const std::vector<int>& firsts) {
    const std::vector<Stamp>& stamps = stamper_.Stamps();
    const int* row =
        firsts.data() + static_cast<std::ptrdiff_t>(band.top / kTileSide) * TilesIn(target_.width);
    // For a band from x 40 to 200 where columns 1 to 3 start from stamp 5 and columns 4 to 6 from
    // stamp 2, this draws 40 to 128 and then 128 to 200.
    for (int column = band.left / kTileSide; column * kTileSide < band.right;) {
        // Tiles side by side that start from the same stamp are drawn as one.
        const int first = row[column];
        const int left = std::max(band.left, column * kTileSide);
        while (column * kTileSide < band.right && row[column] == first) ++column;
        const PixelRect part{left, band.top, std::min(band.right, column * kTileSide), band.bottom};
        // Elsewhere the first stamp drawn is opaque over the whole part and replaces the old
        // pixels, so clearing would be wasted.
        if (first == kClearFirst) Clear(part, target_);
        for (std::size_t i = std::max(first, 0); i < stamps.size(); ++i) Composite(stamps[i], part, target_);
    }
}

void SoftwareRenderer::CopyOut(const std::vector<PixelRect>& areas, PixelView target) {
    std::vector<PixelRect> bands;
    std::int64_t pixels = 0;
    for (const PixelRect area : areas) {
        pixels += std::int64_t{area.Width()} * area.Height();
        // Bands start at the area's own top, not at tile borders, as the copy looks up nothing by
        // tile.
        for (int top = area.top; top < area.bottom; top += kTileSide)
            bands.push_back({area.left, top, area.right, std::min(area.bottom, top + kTileSide)});
    }
    // A new window's pixels are each touched for the first time here, which costs more than the copy.
    const auto copy = [&](std::size_t band) {
        const PixelRect rows = bands[band];
        for (int y = rows.top; y < rows.bottom; ++y)
            std::copy_n(picture_.Row(y) + rows.left, rows.Width(), target.Row(y) + rows.left);
    };
    if (pixels < kPixelsWorthSharing) {
        for (std::size_t band = 0; band < bands.size(); ++band) copy(band);
    } else {
        crew_.ForEach(bands.size(), copy);
    }
}

const Bitmap& SoftwareRenderer::RenderStill(const DrawList& list) {
    Render(list);
    Render(list);
    // The last Render must come after this wait, to show the drawings that were still being made.
    // The picture returned is the renderer's own, and the next Render may change it.
    stamper_.AwaitDrawings();
    Render(list);
    return picture_;
}

}  // namespace torvik::desktop
