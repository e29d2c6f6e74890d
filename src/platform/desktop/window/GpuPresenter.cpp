/*
 * Draws frames through an SDL renderer, one textured strip of triangles for each stamp. Show has
 * the stamper turn the draw list into stamps, drops textures whose rasters are gone, then draws
 * the stamps in order and presents them. Textures are uploaded on first use and found again by the
 * address of their raster. The factory gives null when the renderer cannot be made or cannot blend
 * as needed, so that the caller can try another way.
 */
#include <SDL_hints.h>

#include "platform/desktop/Sdl.h"
#include "platform/desktop/draw/Stamper.h"
#include "platform/desktop/window/Presenter.h"

namespace torvik::desktop {
namespace {

// Three quads side by side, on four pairs of vertices: the left end, the stretched column, the right end.
constexpr std::array<int, 18> kTriangles{0, 1, 2, 1, 3, 2, 2, 3, 4, 3, 5, 4, 4, 5, 6, 5, 7, 6};

// Both inner columns take their colour from the centre of the middle texel, so filtering mixes in
// no neighbour when that texel is stretched. With a width of 20, middle column 10 and stretch 30,
// the columns 0, 10.5, 10.5 and 20 land at 0, 10.5, 40.5 and 50 before the transform.
std::array<SDL_Vertex, 8> VerticesOf(const Stamp& stamp) {
    const Vec2 size = ToVec2(stamp.raster->bitmap.Width(), stamp.raster->bitmap.Height());
    const float middle = static_cast<float>(stamp.MiddleColumn()) + 0.5F;
    const std::array<float, 4> columns{0, middle, middle, size.x};
    const auto channel = [&](int shift) { return static_cast<Uint8>(stamp.tint >> shift); };
    const SDL_Color tint{channel(16), channel(8), channel(0), channel(24)};

    std::array<SDL_Vertex, 8> vertices{};
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vec2 texel{columns[i / 2], i % 2 == 0 ? 0 : size.y};
        const Vec2 pixel = stamp.toScreen.Apply(texel + ToVec2(i < 4 ? 0 : stamp.stretch, 0));
        vertices[i] = {{pixel.x, pixel.y}, tint, {texel.x / size.x, texel.y / size.y}};
    }
    return vertices;
}

// The source colour is added as it is, having been multiplied by its alpha beforehand.
// Half-covered white, 0.5, over a grey of 0.4 gives 0.5 + 0.4 × 0.5 = 0.7.
SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

class GpuPresenter final : public Presenter {
public:
    GpuPresenter(SdlPtr<SDL_Renderer> renderer, Fonts& fonts, const std::filesystem::path& art)
        : renderer_(std::move(renderer)), stamper_(fonts, art, crew_) {}

    Vec2 PixelSize() const override {
        int width = 0;
        int height = 0;
        SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
        return ToVec2(width, height);
    }

    bool Show(const DrawList& list, bool isExposed) override {
        // Update stands first so that it runs for an exposed window too; the stamps drawn below
        // come from it.
        if (!stamper_.Update(list) && !isExposed) return false;
        // Before any look-up: a new raster may have the address of one that the cache has dropped.
        std::erase_if(textures_, [](const auto& entry) { return entry.second.raster.expired(); });
        SDL_RenderClear(renderer_.get());
        for (const Stamp& stamp : stamper_.Stamps()) Draw(stamp);
        SDL_RenderSetClipRect(renderer_.get(), nullptr);
        SDL_RenderPresent(renderer_.get());
        return true;
    }

private:
    struct Texture {
        // Weak, so that the cache does not keep a raster alive and can tell when it has gone.
        std::weak_ptr<const Raster> raster;
        SdlPtr<SDL_Texture> handle;
    };

    void Draw(const Stamp& stamp) {
        Texture& texture = textures_[stamp.raster.get()];
        if (!texture.handle) texture = {stamp.raster, Upload(stamp.raster->bitmap)};
        // A failed upload leaves this stamp out of the frame. The handle stays empty, so the next
        // drawing tries again.
        if (!texture.handle) return;
        const SDL_Rect clip = ToSdl(stamp.area);
        const auto vertices = VerticesOf(stamp);
        SDL_RenderSetClipRect(renderer_.get(), &clip);
        SDL_RenderGeometry(renderer_.get(), texture.handle.get(), vertices.data(), vertices.size(),
                           kTriangles.data(), kTriangles.size());
    }

    SdlPtr<SDL_Texture> Upload(const Bitmap& bitmap) const {
        SdlPtr<SDL_Texture> texture(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                                      SDL_TEXTUREACCESS_STATIC, bitmap.Width(),
                                                      bitmap.Height()));
        if (!texture) return nullptr;
        SDL_UpdateTexture(texture.get(), nullptr, bitmap.Row(0),
                          bitmap.Width() * static_cast<int>(sizeof(Pixel)));
        SDL_SetTextureBlendMode(texture.get(), PremultipliedBlend());
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
        return texture;
    }

    // Members are destroyed from the last up: the textures must go before the renderer they belong
    // to, and the stamper before the crew it was given.
    SdlPtr<SDL_Renderer> renderer_;
    Crew crew_{Crew::MakersToSpare()};
    Stamper stamper_;
    std::unordered_map<const Raster*, Texture> textures_;
};

}  // namespace

std::unique_ptr<Presenter> MakeGpuPresenter(SDL_Window& window, Fonts& fonts,
                                            const std::filesystem::path& art) {
    SdlPtr<SDL_Renderer> renderer(
        SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    // Setting the draw blend mode serves as the test of whether this renderer supports the custom
    // blend.
    if (!renderer || SDL_SetRenderDrawBlendMode(renderer.get(), PremultipliedBlend()) != 0) return nullptr;
    return std::make_unique<GpuPresenter>(std::move(renderer), fonts, art);
}

}  // namespace torvik::desktop
