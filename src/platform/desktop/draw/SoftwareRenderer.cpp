#include "platform/desktop/draw/SoftwareRenderer.h"

#include <utility>

#include "platform/desktop/draw/Compositor.h"
#include "platform/desktop/draw/Fingerprint.h"

namespace torvik::desktop {
namespace {

constexpr int kTileSide = 32;

int TilesIn(int pixels) {
    return (pixels + kTileSide - 1) / kTileSide;
}

// A run of tiles directly under one as wide makes that one taller.
void AddRun(std::vector<PixelRect>& damage, PixelRect run) {
    const auto above = std::ranges::find_if(damage, [&](PixelRect rect) {
        return rect.bottom == run.top && rect.left == run.left && rect.right == run.right;
    });
    if (above == damage.end()) {
        damage.push_back(run);
    } else {
        above->bottom = run.bottom;
    }
}

}  // namespace

std::vector<PixelRect> SoftwareRenderer::Render(const DrawList& list) {
    if (!stamper_.Update(list)) return {};
    const PixelRect screen = PixelRect::Nearest({{}, list.pixelSize});
    if (screen != picture_.Bounds()) {
        picture_ = Bitmap(screen.Width(), screen.Height());
        tiles_.clear();
    }
    const std::vector<std::uint64_t> before = std::exchange(tiles_, FingerprintTiles());
    std::vector<PixelRect> damage = before.empty() ? std::vector{screen} : DamageSince(before);
    for (const PixelRect area : damage) {
        Clear(area, picture_);
        for (const Stamp& stamp : stamper_.Stamps()) Composite(stamp, area, picture_);
    }
    return damage;
}

const Bitmap& SoftwareRenderer::RenderStill(const DrawList& list) {
    Render(list);
    Render(list);
    stamper_.AwaitDrawings();
    Render(list);
    return picture_;
}

std::vector<std::uint64_t> SoftwareRenderer::FingerprintTiles() const {
    const int columns = TilesIn(picture_.Width());
    std::vector<std::uint64_t> tiles(static_cast<std::size_t>(columns) * TilesIn(picture_.Height()));
    for (const Stamp& stamp : stamper_.Stamps()) {
        for (int row = stamp.area.top / kTileSide; row < TilesIn(stamp.area.bottom); ++row) {
            for (int column = stamp.area.left / kTileSide; column < TilesIn(stamp.area.right); ++column) {
                std::uint64_t& tile = tiles[row * columns + column];
                tile = Fingerprint::Of(tile, stamp.fingerprint);
            }
        }
    }
    return tiles;
}

std::vector<PixelRect> SoftwareRenderer::DamageSince(const std::vector<std::uint64_t>& before) const {
    const int columns = TilesIn(picture_.Width());
    std::vector<PixelRect> damage;
    for (int row = 0; row < TilesIn(picture_.Height()); ++row) {
        const auto changed = [&](int column) {
            return column < columns && tiles_[row * columns + column] != before[row * columns + column];
        };
        for (int column = 0; column < columns; ++column) {
            const int first = column;
            while (changed(column)) ++column;
            if (column == first) continue;
            const PixelRect run{first * kTileSide, row * kTileSide, column * kTileSide,
                                (row + 1) * kTileSide};
            AddRun(damage, run.Intersection(picture_.Bounds()));
        }
    }
    return damage;
}

}  // namespace torvik::desktop
