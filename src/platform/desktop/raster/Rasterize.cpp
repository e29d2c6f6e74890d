/*
 * Turns text, polygons, emoji, glyphs and drawings into rasters whose origin says which point of
 * the bitmap is to be placed. Each PrepareRaster does everything that needs the Fonts at once and
 * returns a job that works from its captures alone; the matching Rasterize runs that job straight
 * away. Vector shapes are scaled first, then given a raster that fits them, then shifted by its
 * origin and painted, with the surround beneath the fill.
 */
#include "platform/desktop/raster/Rasterize.h"

#include <memory>

#include "platform/desktop/raster/Fonts.h"
#include "platform/desktop/raster/ImageFiles.h"
#include "support/Log.h"
#include "support/Utf8.h"

namespace torvik::desktop {
namespace {

// Of the room's shorter side.
constexpr float kGlyphOutlineShare = 0.03F;
constexpr float kGlyphMarginShare = 0.05F;
// Of an emoji's advance; the rest keeps it clear of outlined neighbours.
constexpr float kInlineEmojiShare = 0.92F;

Affine Shift(Vec2 by) {
    return {.origin = by};
}

Rect Union(Rect a, Rect b) {
    return a.Including(b.min).Including(b.max);
}

Vec2 SizeOf(const Bitmap& bitmap) {
    return {static_cast<float>(bitmap.Width()), static_cast<float>(bitmap.Height())};
}

Bitmap Fitted(const Bitmap& picture, Vec2 room) {
    // An empty picture would cause a division by zero below.
    if (picture.Bounds().IsEmpty()) return {};
    const Vec2 size = SizeOf(picture);
    // The tighter side decides. A 100 by 50 picture in a 40 by 40 room gets a scale of 0.4 and
    // becomes 40 by 20.
    const float scale = std::min(room.x / size.x, room.y / size.y);
    return picture.Resized(RoundToInt(size.x * scale), RoundToInt(size.y * scale));
}

Raster Centred(const Bitmap& picture) {
    Bitmap framed = picture.Framed();
    const Vec2 centre = SizeOf(framed) / 2;
    return {std::move(framed), centre};
}

// A line's glyphs at their size and place, before there is a raster to put them in.
struct SetLine {
    struct Picture {
        Bitmap bitmap;
        Vec2 corner;
    };

    std::vector<Outline> letters;
    std::vector<Picture> pictures;
    Rect bounds;
};

SetLine Set(const TextRun& run, float em, Fonts& fonts) {
    SetLine line;
    for (const ShapedGlyph& glyph : fonts.Shape(run.text, run.weight).glyphs) {
        if (glyph.face->IsPictorial()) {
            // Advances and positions are in ems. An advance of 1.2 at 20 pixels per em gives a
            // square room of 22.08.
            const Vec2 room = Vec2{em, em} * glyph.advance * kInlineEmojiShare;
            Bitmap picture = Fitted(glyph.face->PictureOf(glyph.index), room);
            // The picture is centred on its advance and on the height of the capitals. y points
            // down, so above the baseline is negative.
            const Vec2 centre{glyph.position.x + glyph.advance / 2,
                              -fonts.Letters(run.weight).CapHeight() / 2};
            const Vec2 corner = centre * em - SizeOf(picture) / 2;
            // The spare pixel allows for the corner being rounded to a whole pixel when the
            // picture is pasted.
            line.bounds = Union(line.bounds, Rect{corner, corner + SizeOf(picture)}.Grown(1));
            line.pictures.push_back({std::move(picture), corner});
        } else {
            const Affine place = Affine::Of(glyph.position * em, 0, {em, em});
            line.letters.push_back(glyph.face->OutlineOf(glyph.index).Transformed(place));
            line.bounds = Union(line.bounds, line.letters.back().Bounds());
        }
    }
    return line;
}

void PaintSurround(Bitmap& bitmap, const std::vector<Outline>& shapes, float reach, float drop, Color color) {
    // Shapes, strokes and dropped copies share one mask, so a translucent colour does not darken
    // where they overlap. The stroke is just a band along the contours, so the shape itself is
    // added to fill the middle.
    Mask mask(bitmap);
    for (const Outline& shape : shapes) {
        for (const Outline& part : {shape, reach > 0 ? shape.Stroked(reach) : Outline()}) {
            mask.Add(part);
            if (drop > 0) mask.Add(part.Transformed(Shift({0, drop})));
        }
    }
    mask.PaintOnto(bitmap, color);
}

void PaintFill(Bitmap& bitmap, const std::vector<Outline>& shapes, Color color) {
    Mask mask(bitmap);
    for (const Outline& shape : shapes) mask.Add(shape);
    mask.PaintOnto(bitmap, color);
}

Outline OutlineOf(std::string_view text, const Typeface& face) {
    ShapedLine line;
    face.Append(text, line);
    // Only the first glyph counts. Text that yields none gives an empty outline.
    return line.glyphs.empty() ? Outline() : face.OutlineOf(line.glyphs.front().index);
}

// Every chess piece stands centred in the king's square.
Rect ChessFrame(Rect piece, const Typeface& face) {
    // The square's side is the king's longer side, and it rests on the piece's own bottom edge.
    // All pieces thus get one scale and one ground line, and a pawn stays smaller than a king.
    // With a 60 by 80 king, a piece from x = 10 to 50 with its bottom at 0 gets a frame from (-10,
    // -80) to (70, 0).
    const Rect king = OutlineOf("♚", face).Bounds();
    const float half = std::max(king.Size().x, king.Size().y) / 2;
    return {{piece.Center().x - half, piece.max.y - 2 * half}, {piece.Center().x + half, piece.max.y}};
}

}  // namespace

RasterJob PrepareRaster(const TextRun& run, float scale, Fonts& fonts) {
    // Shared, so that copying the job does not copy the glyphs.
    auto line = std::make_shared<const SetLine>(Set(run, run.size * scale, fonts));
    const bool isOutlined = run.outlineColor.a > 0;
    // The shadow is painted in the outline's colour, so a clear outline switches off both.
    const float reach = isOutlined ? run.outline * scale : 0;
    const float drop = isOutlined ? run.shadow * scale : 0;
    return [line, reach, drop, isOutlined, color = run.color, outlineColor = run.outlineColor] {
        Rect bounds = line->bounds;
        // The drop needs room only below, the outline on every side. Both must be counted before
        // the raster is made, because a mask cuts off whatever falls outside it.
        bounds.max.y += drop;
        Raster raster = RasterAround(bounds.Grown(reach));
        std::vector<Outline> letters;
        letters.reserve(line->letters.size());
        for (const Outline& letter : line->letters)
            letters.push_back(letter.Transformed(Shift(raster.origin)));
        if (isOutlined) PaintSurround(raster.bitmap, letters, reach, drop, outlineColor);
        PaintFill(raster.bitmap, letters, color);
        // Pasted last, so that no letter's outline or fill covers a picture.
        for (const SetLine::Picture& picture : line->pictures) {
            const Vec2 corner = picture.corner + raster.origin;
            raster.bitmap.Paste(picture.bitmap, RoundToInt(corner.x), RoundToInt(corner.y));
        }
        return raster;
    };
}

Raster Rasterize(const TextRun& run, float scale, Fonts& fonts) {
    return PrepareRaster(run, scale, fonts)();
}

Raster Rasterize(const Polygon& polygon, float scale) {
    const Outline shape = Outline(polygon.points).Transformed(Affine::Of({}, 0, {scale, scale}));
    Raster raster = RasterAround(shape.Bounds());
    PaintFill(raster.bitmap, {shape.Transformed(Shift(raster.origin))}, kWhite);
    return raster;
}

RasterJob PrepareRaster(const Emoji& emoji, Vec2 room, Fonts& fonts) {
    ShapedLine line;
    fonts.Emojis().Append(emoji.text, line);
    if (line.glyphs.empty()) return [] { return Raster(); };
    // Index 0 is a font's glyph for characters it lacks, so nothing is drawn instead of its
    // placeholder.
    if (line.glyphs.front().index == 0) {
        Log::Warning("There is no emoji \"" + emoji.text + "\".");
        return [] { return Raster(); };
    }
    // The picture is fetched now, while the fonts are at hand; only the scaling waits for the job.
    auto picture = std::make_shared<const Bitmap>(fonts.Emojis().PictureOf(line.glyphs.front().index));
    return [picture, room] { return Centred(Fitted(*picture, room)); };
}

Raster Rasterize(const Emoji& emoji, Vec2 room, Fonts& fonts) {
    return PrepareRaster(emoji, room, fonts)();
}

RasterJob PrepareRaster(const Glyph& glyph, Vec2 room, Fonts& fonts) {
    if (glyph.text.empty()) return [] { return Raster(); };
    std::size_t at = 0;
    const char32_t character = utf8::Next(glyph.text, at);
    const Typeface& face = fonts.SymbolsFor(character);
    Outline shape = OutlineOf(glyph.text, face);
    const Rect frame = IsChessPiece(character) ? ChessFrame(shape.Bounds(), face) : shape.Bounds();
    // A blank character such as a space has no extent, and the scale below divides by it.
    if (frame.IsEmpty()) return [] { return Raster(); };

    return [shape = std::make_shared<const Outline>(std::move(shape)), frame, room, fill = glyph.fill,
            outline = glyph.outline] {
        const float side = std::min(room.x, room.y);
        const float reach = outline.a > 0 ? side * kGlyphOutlineShare : 0;
        // Both sides together: a room of 100 by 60 gives 2 * 60 * 0.05 = 6, which leaves 94 by 54
        // for the frame.
        const float margins = 2 * side * kGlyphMarginShare;
        const float scale =
            std::min((room.x - margins) / frame.Size().x, (room.y - margins) / frame.Size().y);
        // The frame's centre goes to the origin, not the shape's, so a chess piece is placed by
        // the king's square.
        Outline placed = shape->Transformed(Affine::Of(-frame.Center() * scale, 0, {scale, scale}));

        Raster raster = RasterAround(placed.Bounds().Grown(reach));
        placed = placed.Transformed(Shift(raster.origin));
        // Each contour is filled on its own here, so holes get the outline's colour too. The fill
        // below uses the whole shape and leaves them open, so that colour shows through.
        if (reach > 0) PaintSurround(raster.bitmap, placed.Contours(), reach, 0, outline);
        PaintFill(raster.bitmap, {placed}, fill);
        return raster;
    };
}

Raster Rasterize(const Glyph& glyph, Vec2 room, Fonts& fonts) {
    return PrepareRaster(glyph, room, fonts)();
}

Raster Rasterize(const Drawing& drawing, Vec2 room, const std::filesystem::path& artFolder) {
    const std::filesystem::path file = artFolder / (drawing.name + ".svg");
    // Read with its frame, since a copy of a screen-sized drawing is megabytes.
    Bitmap framed = ReadSvg(file, std::max(1, RoundToInt(room.x)), std::max(1, RoundToInt(room.y)), 1);
    if (framed.Bounds().IsEmpty()) {
        Log::Error("The drawing " + file.string() + " cannot be read.");
        return Centred(framed);
    }
    // The border from ReadSvg already serves as the frame, so the bitmap is moved out as it is and
    // Centred is not needed.
    const Vec2 centre = SizeOf(framed) / 2;
    return {std::move(framed), centre};
}

}  // namespace torvik::desktop
