// Draws frames without a graphics card, into a bitmap of its own or straight into the window's pixels. The
// screen is cut into tiles, and only those whose stamps differ from the frame before are drawn again, each
// from the last stamp that hides it whole, and rows of tiles are shared out among a few threads.
#pragma once

#include <filesystem>
#include <vector>

#include "platform/desktop/draw/Crew.h"
#include "platform/desktop/draw/Damage.h"
#include "platform/desktop/draw/PixelView.h"
#include "platform/desktop/draw/Stamper.h"

namespace torvik::desktop {

class SoftwareRenderer {
public:
    SoftwareRenderer(Fonts& fonts, std::filesystem::path artFolder)
        : stamper_(fonts, std::move(artFolder), makers_) {}

    // Into the picture. Returns the parts of it that changed.
    std::vector<PixelRect> Render(const DrawList& list);
    // Into pixels as large as the list's screen that keep what was drawn into them, until `Forget`. Returns
    // the parts of them that changed. The picture is let go, unless the window takes it as its first frame.
    std::vector<PixelRect> Render(const DrawList& list, PixelView target);
    // The pixels last drawn into lost what they held, and are drawn whole next time. The picture never does.
    void Forget();
    // With everything as sharp as if it had been standing still.
    const Bitmap& RenderStill(const DrawList& list);

    // Empty while frames are drawn elsewhere.
    const Bitmap& Picture() const { return picture_; }
    // Copies those parts of the picture into pixels as large.
    void CopyOut(const std::vector<PixelRect>& areas, PixelView target);
    const RasterCache& Cache() const { return stamper_.Cache(); }

private:
    std::vector<PixelRect> Draw(const DrawList& list, PixelView target);
    // For each tile, the last stamp that covers it with opaque pixels, below which nothing need be drawn.
    std::vector<int> FirstStampOfTiles() const;
    void Paint(const std::vector<PixelRect>& damage, const std::vector<int>& firsts);
    void PaintBand(PixelRect band, const std::vector<int>& firsts);

    static constexpr int kClearFirst = -1;

    Crew crew_{Crew::HelpersToSpare()};
    Crew makers_{Crew::MakersToSpare()};
    Stamper stamper_;
    Bitmap picture_;
    // What the last frame was drawn into, whether it still holds that frame, and the stamps it showed.
    PixelView target_;
    bool isDrawn_ = false;
    std::vector<Shown> shown_;
};

}  // namespace torvik::desktop
