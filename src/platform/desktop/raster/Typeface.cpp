/*
 * Opens one font file twice, once for each library, so the glyph numbers that shaping yields can
 * go straight back to FreeType. Append lays text onto a line and records this face with each
 * glyph; OutlineOf or PictureOf then turns such a number into a shape. Both load into the face's
 * single glyph slot, so although they are const they must not run at the same time on one
 * Typeface.
 */
#include "platform/desktop/raster/Typeface.h"

#include <freetype/freetype.h>
#include <hb-ot.h>
#include <hb.h>

#include <cstring>
#include <stdexcept>

namespace torvik::desktop {
namespace {

// HarfBuzz answers in whole numbers of these.
constexpr int kStepsPerEm = 4096;

float ToEms(hb_position_t steps) {
    return static_cast<float>(steps) / kStepsPerEm;
}

FT_Face OpenFace(const std::filesystem::path& file, int index) {
    FT_Face face = nullptr;
    if (FT_New_Face(FreeType(), file.c_str(), index, &face) != 0) {
        throw std::runtime_error("The font " + file.string() + " cannot be read.");
    }
    // Bitmap strikes come in fixed sizes, and one must be selected before PictureOf can load from
    // it; this takes the last listed.
    if (FT_HAS_FIXED_SIZES(face)) FT_Select_Size(face, face->num_fixed_sizes - 1);
    return face;
}

hb_font_t* OpenShaper(const std::filesystem::path& file, int index) {
    hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
    hb_face_t* face = hb_face_create(blob, index);
    hb_font_t* font = hb_font_create(face);
    // The font holds its own reference to the face, and the face to the blob, so both live on
    // until hb_font_destroy.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    hb_font_set_scale(font, kStepsPerEm, kStepsPerEm);
    return font;
}

}  // namespace

Typeface::Typeface(const std::filesystem::path& file, int index)
    : face_(OpenFace(file, index), FT_Done_Face), shaper_(OpenShaper(file, index), hb_font_destroy) {}

bool Typeface::Has(char32_t character) const {
    return FT_Get_Char_Index(face_.get(), character) != 0;
}

// Colour alone is not enough, since a font may colour layered outlines and have no strikes.
bool Typeface::IsPictorial() const {
    return FT_HAS_COLOR(face_) && FT_HAS_FIXED_SIZES(face_);
}

float Typeface::CapHeight() const {
    hb_position_t height = 0;
    hb_ot_metrics_get_position_with_fallback(shaper_.get(), HB_OT_METRICS_TAG_CAP_HEIGHT, &height);
    return ToEms(height);
}

void Typeface::Append(std::string_view text, ShapedLine& line) const {
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(),
                                                                            hb_buffer_destroy);
    hb_buffer_set_flags(buffer.get(), HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES);
    hb_buffer_add_utf8(buffer.get(), text.data(), static_cast<int>(text.size()), 0, -1);
    // Script, direction and language are guessed from the text, so it must already be in the
    // buffer.
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(shaper_.get(), buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    for (unsigned i = 0; i < count; ++i) {
        // The line's width serves as the pen and carries over between calls, so runs in different
        // faces can share a line. An offset shifts the glyph without moving the pen, and HarfBuzz
        // has y upwards, hence the minus.
        const Vec2 position{line.width + ToEms(places[i].x_offset), -ToEms(places[i].y_offset)};
        line.glyphs.push_back({this, glyphs[i].codepoint, position, ToEms(places[i].x_advance)});
        line.width += line.glyphs.back().advance;
    }
}

Outline Typeface::OutlineOf(unsigned glyph) const {
    if (FT_Load_Glyph(face_.get(), glyph, FT_LOAD_NO_SCALE) != 0) return {};
    if (face_->glyph->format != FT_GLYPH_FORMAT_OUTLINE) return {};
    // Unscaled points are whole font units, which Outline reads as 64ths.
    const float scale = 64.0F / static_cast<float>(face_->units_per_EM);
    // With 1000 units to the em, a point at 500 is read as 500 / 64, and times 64 / 1000 that
    // gives 0.5 em.
    return Outline(face_->glyph->outline).Transformed(Affine::Of({}, 0, {scale, -scale}));
}

Bitmap Typeface::PictureOf(unsigned glyph) const {
    if (FT_Load_Glyph(face_.get(), glyph, FT_LOAD_COLOR) != 0) return {};
    const FT_Bitmap& source = face_->glyph->bitmap;
    if (source.pixel_mode != FT_PIXEL_MODE_BGRA) return {};
    Bitmap picture(static_cast<int>(source.width), static_cast<int>(source.rows));
    for (int y = 0; y < picture.Height(); ++y) {
        // Rows go one by one because the source's pitch may include padding. The bytes are copied
        // unchanged, so Pixel must match FreeType's premultiplied BGRA.
        std::memcpy(picture.Row(y), source.buffer + std::ptrdiff_t{y} * source.pitch,
                    source.width * sizeof(Pixel));
    }
    return picture;
}

}  // namespace torvik::desktop
