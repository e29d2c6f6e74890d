/*
 * Moves shapes between float pixels and FreeType's fixed-point outlines, and turns them into
 * coverage. An Outline keeps the points, Borrowed lends them to FreeType for a call, and a Mask
 * gathers the coverage of several outlines before painting it in one colour. Stroking and filling
 * share the library that FreeType() starts on first use.
 */
#include "platform/desktop/raster/Outline.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include <memory>
#include <stdexcept>

namespace torvik::desktop {
namespace {

// FreeType counts in 64ths of a pixel.
constexpr float kSubpixels = 64;

FT_Library StartFreeType() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType could not start.");
    return library;
}

}  // namespace

FT_Library FreeType() {
    // If the start throws, the static stays uninitialised and the next call tries again.
    static const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library(StartFreeType(),
                                                                                      FT_Done_FreeType);
    return library.get();
}

// An outline in FreeType's form, valid while the original lives.
class Outline::Borrowed {
public:
    explicit Borrowed(const Outline& source) {
        points_.reserve(source.points_.size());
        // The points are converted into a copy, 1.5 becoming 96, while tags and contour ends are
        // pointed to in the source. That is why the source must outlive this object.
        for (const Vec2 p : source.points_) {
            points_.push_back({RoundToInt(p.x * kSubpixels), RoundToInt(p.y * kSubpixels)});
        }
        outline_.n_contours = static_cast<short>(source.contourEnds_.size());
        outline_.n_points = static_cast<short>(points_.size());
        outline_.points = points_.data();
        // Newer versions of FreeType make these two unsigned. It only reads them.
        outline_.tags = reinterpret_cast<decltype(outline_.tags)>(const_cast<char*>(source.tags_.data()));
        outline_.contours =
            reinterpret_cast<decltype(outline_.contours)>(const_cast<short*>(source.contourEnds_.data()));
    }

    FT_Outline* Get() { return &outline_; }

private:
    std::vector<FT_Vector> points_;
    FT_Outline outline_{};
};

Outline::Outline(std::span<const Vec2> corners)
    : points_(corners.begin(), corners.end()), tags_(corners.size(), FT_CURVE_TAG_ON) {
    // A contour is stored as the index of its last point, so four corners give 3. Without corners
    // there is no contour, as size() - 1 would wrap around.
    if (!corners.empty()) contourEnds_.push_back(static_cast<short>(corners.size() - 1));
}

Outline::Outline(const FT_Outline& source)
    : tags_(source.tags, source.tags + source.n_points),
      contourEnds_(source.contours, source.contours + source.n_contours) {
    points_.reserve(tags_.size());
    for (const FT_Vector& p : std::span(source.points, tags_.size())) {
        points_.push_back(Vec2{static_cast<float>(p.x), static_cast<float>(p.y)} / kSubpixels);
    }
}

Rect Outline::Bounds() const {
    if (points_.empty()) return {};
    // The control points of curves count too, so the box can be larger than the shape but not
    // smaller.
    Rect bounds{points_.front(), points_.front()};
    for (const Vec2 point : points_) bounds = bounds.Including(point);
    return bounds;
}

Outline Outline::Transformed(const Affine& transform) const {
    Outline moved = *this;
    for (Vec2& point : moved.points_) point = transform.Apply(point);
    return moved;
}

Outline Outline::Stroked(float radius) const {
    FT_Stroker stroker = nullptr;
    if (points_.empty() || FT_Stroker_New(FreeType(), &stroker) != 0) return {};
    const std::unique_ptr<FT_StrokerRec_, decltype(&FT_Stroker_Done)> owner(stroker, FT_Stroker_Done);
    FT_Stroker_Set(stroker, RoundToInt(radius * kSubpixels), FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    FT_UInt points = 0;
    FT_UInt contours = 0;
    FT_Outline band{};
    // The calls must run in this order: parsing builds the borders, which can then be counted, and
    // the counts size the band. `false` marks the contours as closed. The temporary Borrowed lives
    // until the whole condition has been evaluated.
    if (FT_Stroker_ParseOutline(stroker, Borrowed(*this).Get(), false) != 0 ||
        FT_Stroker_GetCounts(stroker, &points, &contours) != 0 ||
        FT_Outline_New(FreeType(), points, static_cast<FT_Int>(contours), &band) != 0) {
        return {};
    }
    // FT_Outline_New sets the counts to the full size, but the export appends after whatever they
    // say is there. From zero it fills the band from its start.
    band.n_points = band.n_contours = 0;
    FT_Stroker_Export(stroker, &band);
    // Copies the points out before the band's memory is released.
    Outline stroked(band);
    FT_Outline_Done(FreeType(), &band);
    return stroked;
}

std::vector<Outline> Outline::Contours() const {
    std::vector<Outline> contours;
    int first = 0;
    // Indices restart in each contour. Ends of 3 and 6 give one contour of points 0 to 3 that ends
    // at 3, and one of points 4 to 6 that ends at 2.
    for (const short last : contourEnds_) {
        Outline& contour = contours.emplace_back();
        contour.points_.assign(points_.begin() + first, points_.begin() + last + 1);
        contour.tags_.assign(tags_.begin() + first, tags_.begin() + last + 1);
        contour.contourEnds_.push_back(static_cast<short>(last - first));
        first = last + 1;
    }
    return contours;
}

void Mask::Add(const Outline& outline) {
    FT_Raster_Params params{};
    // Direct mode hands the spans to the callback instead of filling a bitmap. The clip box is
    // what keeps them within coverage_, since the callback does no bounds check.
    params.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT | FT_RASTER_FLAG_CLIP;
    params.clip_box = {0, 0, width_, height_};
    params.user = this;
    params.gray_spans = [](int y, int count, const FT_Span* spans, void* user) {
        Mask& mask = *static_cast<Mask*>(user);
        std::uint8_t* row = mask.coverage_.data() + static_cast<std::ptrdiff_t>(y) * mask.width_;
        for (const FT_Span& span : std::span(spans, count)) {
            // The larger value wins, so overlapping outlines do not add up: two that each cover
            // half a pixel leave it at half.
            for (std::uint8_t& cell : std::span(row + span.x, span.len)) cell = std::max(cell, span.coverage);
        }
    };
    FT_Outline_Render(FreeType(), Outline::Borrowed(outline).Get(), &params);
}

void Mask::PaintOnto(Bitmap& bitmap, Color color) const {
    const Pixel paint = ToPixel(color);
    // One pointer runs through all the rows, so the bitmap must have the size the mask was made
    // for, with no gaps between rows.
    Pixel* pixel = bitmap.Row(0);
    for (const std::uint8_t coverage : coverage_) {
        if (coverage != 0) *pixel = Over(Faded(paint, coverage), *pixel);
        ++pixel;
    }
}

Raster RasterAround(Rect bounds) {
    // The extra room holds the soft edges. The origin is the negated corner: with a left edge at
    // -3 it is 3, so a point at x = 0 lands on column 3.
    const PixelRect pixels = PixelRect::Nearest(bounds.Grown(1.5F));
    return {Bitmap(pixels.Width(), pixels.Height()),
            {static_cast<float>(-pixels.left), static_cast<float>(-pixels.top)}};
}

}  // namespace torvik::desktop
