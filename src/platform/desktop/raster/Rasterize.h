// Text, pictures and polygons as pixels. `scale` is pixels to a canvas unit; `room` is in pixels.
#pragma once

#include <filesystem>
#include <functional>

#include "engine/draw/DrawList.h"
#include "platform/desktop/raster/Bitmap.h"

namespace torvik::desktop {

class Fonts;

// The origin is the start of the baseline.
Raster Rasterize(const TextRun& run, float scale, Fonts& fonts);

// The origin is that of the points.
Raster Rasterize(const Polygon& polygon, float scale);

// Each as large as fits the room, with the origin at its centre. One that does not exist is logged and empty.
Raster Rasterize(const Emoji& emoji, Vec2 room, Fonts& fonts);
Raster Rasterize(const Glyph& glyph, Vec2 room, Fonts& fonts);
Raster Rasterize(const Drawing& drawing, Vec2 room, const std::filesystem::path& artFolder);

// What reads the fonts is done here, and the rest, which shares nothing, is left to the job returned: it may
// run on any thread, and makes the same raster as Rasterize.
using RasterJob = std::function<Raster()>;
RasterJob PrepareRaster(const TextRun& run, float scale, Fonts& fonts);
RasterJob PrepareRaster(const Emoji& emoji, Vec2 room, Fonts& fonts);
RasterJob PrepareRaster(const Glyph& glyph, Vec2 room, Fonts& fonts);

}  // namespace torvik::desktop
