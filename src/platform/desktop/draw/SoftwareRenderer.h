// Draws frames into a bitmap without a graphics card. The screen is cut into tiles, and only those whose
// stamps differ from the frame before are drawn again, each from the last stamp that hides it whole, and rows
// of tiles are shared out among a few threads.
#pragma once

#include "platform/desktop/draw/Crew.h"
#include "platform/desktop/draw/Damage.h"
#include "platform/desktop/draw/Stamper.h"

namespace torvik::desktop {

class SoftwareRenderer {
public:
    SoftwareRenderer(Fonts& fonts, std::filesystem::path artFolder)
        : stamper_(fonts, std::move(artFolder), crew_) {}

    // Returns the parts of the picture that changed.
    std::vector<PixelRect> Render(const DrawList& list);
    // With everything as sharp as if it had been standing still.
    const Bitmap& RenderStill(const DrawList& list);

    const Bitmap& Picture() const { return picture_; }
    // Copies those parts of the picture into pixels laid out alike, `pitch` pixels from one row to the next.
    void CopyOut(const std::vector<PixelRect>& areas, Pixel* target, std::ptrdiff_t pitch);
    const RasterCache& Cache() const { return stamper_.Cache(); }

private:
    // For each tile, the last stamp that covers it with opaque pixels, below which nothing need be drawn.
    std::vector<int> FirstStampOfTiles() const;
    void Paint(const std::vector<PixelRect>& damage, const std::vector<int>& firsts);
    void PaintBand(PixelRect band, const std::vector<int>& firsts);

    static constexpr int kClearFirst = -1;

    Crew crew_{Crew::HelpersToSpare()};
    Stamper stamper_;
    Bitmap picture_;
    std::vector<Shown> shown_;
};

}  // namespace torvik::desktop
