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
        SDL_Surface* screen = SDL_GetWindowSurface(window_);
        if (!screen) return false;
        const bool isLaidOutAlike =
            screen->format->format == SDL_PIXELFORMAT_XRGB8888 && !SDL_MUSTLOCK(screen);
        const PixelView pixels{static_cast<Pixel*>(screen->pixels), screen->w, screen->h,
                               screen->pitch / static_cast<int>(sizeof(Pixel))};
        std::vector<PixelRect> damage;
        if (isLaidOutAlike && pixels.Bounds() == PixelRect::Nearest({{}, list.pixelSize})) {
            // Drawn straight into the window's pixels, which keep each frame until the window is resized.
            damage = renderer_->Render(list, pixels);
            if (isExposed) damage = {pixels.Bounds()};
        } else {
            damage = CopiedFromPicture(list, isExposed, *screen, isLaidOutAlike ? &pixels : nullptr);
        }
        if (damage.empty()) return false;
        std::vector<SDL_Rect> areas;
        for (const PixelRect area : damage) areas.push_back(ToSdl(area));
        SDL_UpdateWindowSurfaceRects(window_, areas.data(), static_cast<int>(areas.size()));
        return false;
    }

    void OnResized() override { renderer_->Forget(); }

private:
    // Drawn into the renderer's picture, as when the window is of another size than the frame, and copied
    // into the window where they overlap: by the renderer's threads when `alike` lays the pixels out as the
    // picture's.
    std::vector<PixelRect> CopiedFromPicture(const DrawList& list, bool isExposed, SDL_Surface& screen,
                                             const PixelView* alike) {
        std::vector<PixelRect> damage = renderer_->Render(list);
        if (isExposed) damage = {renderer_->Picture().Bounds()};
        const PixelRect window{0, 0, screen.w, screen.h};
        for (PixelRect& area : damage) area = area.Intersection(window);
        std::erase_if(damage, [](PixelRect area) { return area.IsEmpty(); });
        if (alike) {
            renderer_->CopyOut(damage, *alike);
            return damage;
        }
        const SdlPtr<SDL_Surface> picture = ViewAsSurface(renderer_->Picture(), SDL_PIXELFORMAT_XRGB8888);
        for (const PixelRect area : damage) {
            const SDL_Rect from = ToSdl(area);
            SDL_Rect to = from;
            SDL_BlitSurface(picture.get(), &from, &screen, &to);
        }
        return damage;
    }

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
