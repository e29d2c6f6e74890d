// One font file: HarfBuzz chooses and places its glyphs, FreeType reads their shapes. Lengths are in ems,
// with y down from the baseline.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/desktop/raster/Outline.h"

struct FT_FaceRec_;
struct hb_font_t;

namespace torvik::desktop {

class Typeface;

struct ShapedGlyph {
    const Typeface* face = nullptr;
    unsigned index = 0;
    Vec2 position;
    float advance = 0;
};

struct ShapedLine {
    std::vector<ShapedGlyph> glyphs;
    float width = 0;
};

class Typeface {
public:
    // Throws when the file is not a font.
    Typeface(const std::filesystem::path& file, int index);

    bool Has(char32_t character) const;
    // Its glyphs are colour pictures rather than outlines.
    bool IsPictorial() const;
    float CapHeight() const;

    void Append(std::string_view text, ShapedLine& line) const;
    Outline OutlineOf(unsigned glyph) const;
    Bitmap PictureOf(unsigned glyph) const;

private:
    std::unique_ptr<FT_FaceRec_, int (*)(FT_FaceRec_*)> face_;
    std::unique_ptr<hb_font_t, void (*)(hb_font_t*)> shaper_;
};

}  // namespace torvik::desktop
