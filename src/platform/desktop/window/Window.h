// The game's window: resizable, portrait, and drawn at the display's full resolution. It draws through the
// graphics card when the machine has one; TORVIK_RENDERER=gpu or software overrides that.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/draw/DrawList.h"
#include "engine/input/Input.h"

struct SDL_Window;
union SDL_Event;

namespace torvik::desktop {

class Fonts;
class Presenter;
class SoftwareRenderer;

// Whether a window would be drawn without the graphics card, unless it could not be drawn with one.
bool DrawsInSoftware();

// The connection to the desktop. It outlives the window.
class Display {
public:
    // Throws when there is none.
    Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    ~Display();
};

class Window {
public:
    // Without a size it is 9:16 and fits the screen. It needs a Display. When drawn in software it takes up
    // `renderer`, which may have drawn its first picture already.
    Window(const char* title, std::optional<Vec2> size, Fonts& fonts, const std::filesystem::path& artFolder,
           std::unique_ptr<SoftwareRenderer> renderer = nullptr);
    ~Window();

    // What the player has done since the last call.
    std::vector<Input::Event> TakeInput();
    // It was closed, or the process was told to end.
    bool IsClosed() const;
    bool IsVisible() const;
    Vec2 PixelSize() const;

    // True when it waited for the display's next refresh.
    bool Show(const DrawList& list);

    void SetIcon(Fonts& fonts, const std::filesystem::path& artFolder);
    void Copy(const std::string& text);

private:
    std::optional<Input::Event> Translate(const SDL_Event& event);
    std::optional<Input::Event> OnWindowEvent(int kind);
    Vec2 ToPixels(int x, int y) const;

    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<Presenter> presenter_;
    bool isClosed_ = false;
    bool isExposed_ = true;
};

}  // namespace torvik::desktop
