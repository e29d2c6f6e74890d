/*
 * Reads SVG drawings into bitmaps with SDL_image and writes bitmaps as PNG with libpng. ReadSvg
 * answers a failure with an empty bitmap, while WritePng throws.
 */
#include "platform/desktop/raster/ImageFiles.h"

#include <SDL_image.h>
#include <png.h>

#include <bit>
#include <stdexcept>

#include "platform/desktop/Sdl.h"
#include "support/PrivateFiles.h"

namespace torvik::desktop {

Bitmap ReadSvg(const std::filesystem::path& file, int width, int height, int border) {
    SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb");
    if (!source) return {};
    const SdlPtr<SDL_Surface> surface(IMG_LoadSizedSVG_RW(source, width, height));
    SDL_RWclose(source);
    // The loop below takes four bytes as red, green, blue and alpha, which holds only for this
    // format.
    if (!surface || surface->format->format != SDL_PIXELFORMAT_RGBA32) return {};

    Bitmap picture(surface->w + 2 * border, surface->h + 2 * border);
    for (int y = 0; y < surface->h; ++y) {
        // The pitch is in bytes and can exceed four times the width, so each row is located by it.
        const auto* rgba =
            static_cast<const std::uint8_t*>(surface->pixels) + std::ptrdiff_t{y} * surface->pitch;
        Pixel* row = picture.Row(y + border) + border;
        for (int x = 0; x < surface->w; ++x, rgba += 4) {
            // SDL's colours are not multiplied by alpha, but a Pixel's are: white at alpha 128
            // becomes about 128 in all four channels.
            row[x] = Faded(0xFF000000U | rgba[0] << 16 | rgba[1] << 8 | rgba[2], rgba[3]);
        }
    }
    return picture;
}

void WritePng(const Bitmap& picture, const std::filesystem::path& file) {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(picture.Width()),
                    .height = static_cast<png_uint_32>(picture.Height()),
                    .format = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB};
    MakePrivateFile(file);
    // The stride of 0 tells libpng that the rows lie one after another without gaps.
    if (png_image_write_to_file(&image, file.c_str(), 0, picture.Row(0), 0, nullptr) == 0) {
        throw std::runtime_error("Cannot write " + file.string() + ": " + image.message);
    }
}

}  // namespace torvik::desktop
