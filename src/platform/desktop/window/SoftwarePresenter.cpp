#include <SDL_hints.h>

#include "platform/desktop/Sdl.h"
#include "platform/desktop/draw/SoftwareRenderer.h"
#include "platform/desktop/window/Presenter.h"

namespace torvik::desktop {
namespace {

class SoftwarePresenter final : public Presenter {
public:
    SoftwarePresenter(SDL_Window& window, std::unique_ptr<SoftwareRenderer> renderer)
        : window_(&window), renderer_(std::move(renderer)) {}

    Vec2 PixelSize() const override {
        const SDL_Surface* surface = SDL_GetWindowSurface(window_);
        return surface ? ToVec2(surface->w, surface->h) : Vec2{};
    }

    bool Show(const DrawList& list, bool isExposed) override {
        std::vector<PixelRect> damage = renderer_->Render(list);
        if (isExposed) damage = {renderer_->Picture().Bounds()};
        SDL_Surface* screen = SDL_GetWindowSurface(window_);
        if (damage.empty() || !screen) return false;

        std::vector<SDL_Rect> copied;
        if (screen->format->format == SDL_PIXELFORMAT_XRGB8888 && !SDL_MUSTLOCK(screen)) {
            // The window's pixels are laid out as the picture's: they are copied by the renderer's threads.
            const PixelRect window{0, 0, screen->w, screen->h};
            for (PixelRect& area : damage) area = area.Intersection(window);
            std::erase_if(damage, [](PixelRect area) { return area.IsEmpty(); });
            for (const PixelRect area : damage) copied.push_back(ToSdl(area));
            renderer_->CopyOut(damage, static_cast<Pixel*>(screen->pixels), screen->pitch / sizeof(Pixel));
        } else {
            const SdlPtr<SDL_Surface> picture = ViewAsSurface(renderer_->Picture(), SDL_PIXELFORMAT_XRGB8888);
            for (const PixelRect area : damage) {
                const SDL_Rect from = ToSdl(area);
                SDL_BlitSurface(picture.get(), &from, screen, &copied.emplace_back(from));
            }
        }
        SDL_UpdateWindowSurfaceRects(window_, copied.data(), static_cast<int>(copied.size()));
        return false;
    }

private:
    SDL_Window* window_;
    std::unique_ptr<SoftwareRenderer> renderer_;
};

}  // namespace

std::unique_ptr<Presenter> MakeSoftwarePresenter(SDL_Window& window, Fonts& fonts,
                                                 const std::filesystem::path& art,
                                                 std::unique_ptr<SoftwareRenderer> renderer) {
    // Otherwise SDL shows the pixels through emulated OpenGL, at several times the cost in time and memory.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!SDL_GetWindowSurface(&window)) return nullptr;
    if (!renderer) renderer = std::make_unique<SoftwareRenderer>(fonts, art);
    return std::make_unique<SoftwarePresenter>(window, std::move(renderer));
}

}  // namespace torvik::desktop
