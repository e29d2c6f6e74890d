// Owning pointers to SDL's objects. For the sources of this folder only: nothing above it sees SDL.
#pragma once

#include <SDL_render.h>

#include <memory>

#include "platform/desktop/raster/Bitmap.h"

namespace torvik::desktop {

struct SdlDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

// Shares the bitmap's pixels, for reading.
inline SdlPtr<SDL_Surface> ViewAsSurface(const Bitmap& bitmap, SDL_PixelFormatEnum format) {
    return SdlPtr<SDL_Surface>(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Pixel*>(bitmap.Row(0)), bitmap.Width(), bitmap.Height(), 32, bitmap.Width() * 4, format));
}

inline Vec2 ToVec2(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

inline SDL_Rect ToSdl(PixelRect rect) {
    return {rect.left, rect.top, rect.Width(), rect.Height()};
}

}  // namespace torvik::desktop
