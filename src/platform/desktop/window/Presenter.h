// Gets draw lists onto a window, through the graphics card or without one.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/draw/DrawList.h"

struct SDL_Window;

namespace torvik::desktop {

class Fonts;
class SoftwareRenderer;

class Presenter {
public:
    virtual ~Presenter() = default;
    virtual Vec2 PixelSize() const = 0;
    // An unchanged frame is shown again only if the window has lost it. True when it waited for the display.
    virtual bool Show(const DrawList& list, bool isExposed) = 0;
    // The window's pixels are replaced by others of its new size, which hold nothing yet.
    virtual void OnResized() {}
};

// Each is null when the window cannot be drawn that way. Without a renderer the software one makes its own.
std::unique_ptr<Presenter> MakeSoftwarePresenter(SDL_Window& window, Fonts& fonts,
                                                 const std::filesystem::path& art,
                                                 std::unique_ptr<SoftwareRenderer> renderer);
std::unique_ptr<Presenter> MakeGpuPresenter(SDL_Window& window, Fonts& fonts,
                                            const std::filesystem::path& art);

}  // namespace torvik::desktop
