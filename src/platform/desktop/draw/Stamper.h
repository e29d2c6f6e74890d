// Turns a draw list into stamps. Whatever holds its size gets a raster of exactly that size, laid on whole
// pixels, and so is sharp. Whatever is growing or shrinking borrows one from a short ladder of sizes, so an
// animation makes a few rasters rather than one a frame; a picture near its size at rest borrows its raster
// from there. A large drawing is made on another thread, and a lower rung stands in for it meanwhile. The
// rasters a frame lacks are first gathered, then made side by side on a crew's threads, and then the frame's
// stamps are laid out as if they had always been there. What lies under a picture that covers the whole
// screen, as a new scene does under its veil, is made aside meanwhile, for the frames that will show it.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/draw/DrawList.h"
#include "platform/desktop/draw/RasterCache.h"
#include "platform/desktop/draw/Stamp.h"

namespace torvik::desktop {

class Fonts;

class Stamper {
public:
    Stamper(Fonts& fonts, std::filesystem::path artFolder, Crew& crew)
        : fonts_(fonts), artFolder_(std::move(artFolder)), crew_(crew) {}

    // False when the stamps are those of the frame before.
    bool Update(const DrawList& list);

    // So that the next Update needs no stand-in.
    void AwaitDrawings() { cache_.AwaitOrders(); }

    // Back to front.
    const std::vector<Stamp>& Stamps() const { return stamps_; }
    const RasterCache& Cache() const { return cache_; }

private:
    // Fingerprints of what one frame showed.
    class Sightings {
    public:
        // Notes it for the next frame, and tells whether the last one had it.
        bool Recurs(std::uint64_t fingerprint);
        void EndFrame();

    private:
        std::vector<std::uint64_t> now_;
        std::vector<std::uint64_t> before_;
    };

    void Visit(const DrawList& list);
    void Add(const DrawItem& item, const Sprite& sprite);
    void Add(const DrawItem& item, const TextRun& run);
    void Add(const DrawItem& item, const Polygon& polygon);
    void AddBox(const DrawItem& item, const Box& box);
    template <class Picture, class Source>
    void AddPicture(const DrawItem& item, const Picture& picture, Source& source);
    // `prepare` gives the job that makes the raster, and `effort` how long it takes, roughly.
    template <class Prepare>
    void Place(const DrawItem& item, std::uint64_t key, const Affine& toScreen, const Prepare& prepare,
               float effort, int stretch = 0);

    std::optional<Stamp> StampOf(const DrawItem& item, std::uint64_t key, const Affine& toScreen,
                                 std::shared_ptr<const Raster> raster, int stretch) const;
    bool MayCoverTheScreen(const DrawItem& item) const;
    bool CoversTheScreen(const std::optional<Stamp>& stamp) const;
    float LentScale(std::uint64_t content, Vec2 size, float scale) const;
    float ScaleAtHand(const Drawing& drawing, Vec2 size, float wanted);
    float RasterScale(const DrawItem& item, std::uint64_t content, Vec2 extent);
    bool IsInView(const DrawItem& item, Rect bounds) const;

    Fonts& fonts_;
    std::filesystem::path artFolder_;
    Crew& crew_;
    RasterCache cache_;
    // While the frame's wants are gathered, nothing is placed.
    bool isGathering_ = false;
    std::vector<RasterCache::Wanted> wanted_;
    // The item being visited, the first one that no other hides whole, and how many of the wanted lie under
    // it.
    std::size_t visiting_ = 0;
    std::size_t firstShown_ = 0;
    std::size_t hiddenWants_ = 0;
    std::unordered_set<std::uint64_t> gathered_;
    Sightings sightings_;
    // The size in pixels of each picture's raster when it last stood still.
    std::unordered_map<std::uint64_t, Vec2> rests_;
    std::vector<Stamp> stamps_;
    std::uint64_t fingerprint_ = 0;
    Rect screen_;
    float pixelsPerUnit_ = 1;
};

}  // namespace torvik::desktop
