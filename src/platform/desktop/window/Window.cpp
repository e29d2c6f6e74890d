/*
 * Opens the game's window, picks how to draw in it and turns SDL events into the game's input. A
 * Display must exist first, since it starts SDL and installs the signal handlers. TakeInput drains
 * the event queue and on the way also notes closing, resizing and exposure, so IsClosed and Show
 * depend on it being called regularly. Show hands the draw list to the chosen presenter together
 * with the exposure noted since the last frame. Pointer positions are converted from window points
 * to the pixels that frames are drawn in.
 */
#include "platform/desktop/window/Window.h"

#include <SDL.h>

#include <atomic>
#include <csignal>

#include "platform/desktop/Sdl.h"
#include "platform/desktop/draw/SoftwareRenderer.h"
#include "platform/desktop/raster/Rasterize.h"
#include "platform/desktop/window/Presenter.h"

namespace torvik::desktop {
namespace fs = std::filesystem;
namespace {

constexpr int kSmallestWidth = 270;
constexpr int kSmallestHeight = 480;

std::atomic<bool> wasSignalled = false;

void CatchSignals() {
    // The handler does no more than set an atomic flag, as little else is allowed in one. IsClosed
    // reads it, so a signal ends the game the way closing the window does.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { wasSignalled = true; });
    // Writing to a closed pipe then fails with an error instead of ending the process.
    std::signal(SIGPIPE, SIG_IGN);
}

// With no display to reach, SDL settles for a driver that shows nothing.
bool HasDisplay() {
    // Asked only after SDL_Init has succeeded. Before that the driver name is null, which a
    // string_view cannot be made from. A driver named in the environment is accepted even if it
    // shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy" && driver != "evdev");
}

bool PrefersGpu() {
    // Any value other than "gpu", even an empty one, chooses software.
    if (const char* choice = SDL_getenv("TORVIK_RENDERER")) return std::string_view(choice) == "gpu";
    std::error_code ignored;
    return std::ranges::any_of(std::array{"/dev/dri/renderD128", "/dev/nvidia0", "/dev/dxg"},
                               [&](const char* device) { return fs::exists(device, ignored); });
}

// Leaves room for the title bar.
Vec2 SizeThatFitsTheScreen() {
    SDL_Rect screen{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &screen);
    // The unit is a ninth of the width and a sixteenth of the height. A usable area of 1920 by
    // 1080 allows 213 across but 993 / 16 = 62 down, so the window is 558 by 992.
    const int unit = std::max(1, std::min(screen.w / 9, screen.h * 92 / 100 / 16));
    return ToVec2(9 * unit, 16 * unit);
}

SDL_Window* Open(const char* title, Vec2 size) {
    const int width = RoundToInt(size.x);
    const int height = RoundToInt(size.y);
    SDL_Window* window =
        SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!window) throw std::runtime_error(std::string("Cannot open a window: ") + SDL_GetError());
    // A window asked for at less than the usual minimum keeps its size: 200 by 400 gets itself as
    // its minimum.
    SDL_SetWindowMinimumSize(window, std::min(width, kSmallestWidth), std::min(height, kSmallestHeight));
    return window;
}

std::unique_ptr<Presenter> ChoosePresenter(SDL_Window& window, Fonts& fonts, const fs::path& art,
                                           std::unique_ptr<SoftwareRenderer> renderer) {
    // This gives the renderer away, so it may be called only once, as the two tries below ensure.
    const auto software = [&] { return MakeSoftwarePresenter(window, fonts, art, std::move(renderer)); };
    const auto gpu = [&] { return MakeGpuPresenter(window, fonts, art); };
    const bool isSoftwareFirst = DrawsInSoftware();
    if (auto presenter = isSoftwareFirst ? software() : gpu()) return presenter;
    if (auto presenter = isSoftwareFirst ? gpu() : software()) return presenter;
    throw std::runtime_error(std::string("Cannot draw in the window: ") + SDL_GetError());
}

std::optional<Input::Event> TranslateKey(const SDL_Keysym& key) {
    if (key.sym == SDLK_BACKSPACE) return Input::KeyPress{Key::Backspace};
    if (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) return Input::KeyPress{Key::Enter};
    if (key.sym == SDLK_ESCAPE) return Input::KeyPress{Key::Escape};
    // Other characters arrive as text input events. Ctrl+V is turned into typing the clipboard's
    // text.
    if (key.sym != SDLK_v || (key.mod & KMOD_CTRL) == 0) return std::nullopt;
    const std::unique_ptr<char, decltype(&SDL_free)> pasted(SDL_GetClipboardText(), SDL_free);
    return Input::Typed{pasted ? pasted.get() : ""};
}

}  // namespace

bool DrawsInSoftware() {
    return !PrefersGpu();
}

Display::Display() {
    // Before SDL_Init, which installs its own handlers for SIGINT and SIGTERM only where none are
    // set.
    CatchSignals();
    // A finger acts as the mouse, and a release outside the window still arrives.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || !HasDisplay()) {
        // The destructor does not run for a constructor that throws, so SDL is shut down here.
        SDL_Quit();
        throw std::runtime_error(
            "There is no display to open a window on. Start the game from a desktop, or use torvik-drive.");
    }
}

Display::~Display() {
    SDL_Quit();
}

Window::Window(const char* title, std::optional<Vec2> size, Fonts& fonts, const fs::path& artFolder,
               std::unique_ptr<SoftwareRenderer> renderer)
    : window_(Open(title, size ? *size : SizeThatFitsTheScreen()), SDL_DestroyWindow),
      presenter_(ChoosePresenter(*window_, fonts, artFolder, std::move(renderer))) {
    SDL_ShowWindow(window_.get());
    SDL_StartTextInput();
}

Window::~Window() = default;

std::vector<Input::Event> Window::TakeInput() {
    std::vector<Input::Event> input;
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (auto translated = Translate(event)) input.push_back(std::move(*translated));
    }
    return input;
}

bool Window::IsClosed() const {
    return isClosed_ || wasSignalled;
}

bool Window::IsVisible() const {
    return (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

Vec2 Window::PixelSize() const {
    const Vec2 size = presenter_->PixelSize();
    // The presenter may report zero when it cannot get at the window; at least one pixel keeps
    // sizes usable as divisors.
    return {std::max(size.x, 1.0F), std::max(size.y, 1.0F)};
}

bool Window::Show(const DrawList& list) {
    // Reading the flag also clears it, so one exposure forces one redraw. It starts out set, which
    // makes the first frame count as exposed.
    return presenter_->Show(list, std::exchange(isExposed_, false));
}

void Window::SetIcon(Fonts& fonts, const fs::path& artFolder) {
    Bitmap icon = Rasterize(Drawing{"app-icon"}, {126, 126}, artFolder).bitmap;
    const Bitmap knight = Rasterize(Glyph{"♞", kWhite, Color::Hex(0x16204A)}, {104, 104}, fonts).bitmap;
    // Centred, then raised by 3 pixels. With bitmaps of 126 and 104 the knight goes to 11 across
    // and 8 down.
    icon.Paste(knight, (icon.Width() - knight.Width()) / 2, (icon.Height() - knight.Height()) / 2 - 3);
    if (const auto surface = ViewAsSurface(icon, SDL_PIXELFORMAT_ARGB8888))
        SDL_SetWindowIcon(window_.get(), surface.get());
}

void Window::Copy(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

std::optional<Input::Event> Window::Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            return Input::PointerDown{ToPixels(event.button.x, event.button.y)};
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            return Input::PointerUp{};
        case SDL_MOUSEMOTION: return Input::PointerMove{ToPixels(event.motion.x, event.motion.y)};
        case SDL_MOUSEWHEEL: return Input::Wheel{event.wheel.preciseY};
        case SDL_TEXTINPUT: return Input::Typed{event.text.text};
        case SDL_KEYDOWN: return TranslateKey(event.key.keysym);
        case SDL_WINDOWEVENT: return OnWindowEvent(event.window.event);
        case SDL_QUIT: isClosed_ = true; break;
        default: break;
    }
    return std::nullopt;
}

std::optional<Input::Event> Window::OnWindowEvent(int kind) {
    if (kind == SDL_WINDOWEVENT_FOCUS_GAINED) return Input::Focus{true};
    if (kind == SDL_WINDOWEVENT_FOCUS_LOST) return Input::Focus{false};
    // Told at once, before the next Show, because a presenter may be relying on the old pixels
    // still being there.
    if (kind == SDL_WINDOWEVENT_SIZE_CHANGED) presenter_->OnResized();
    // Gathered with |=, since several events can arrive between two frames and a later one must
    // not undo an exposure.
    isExposed_ |= kind == SDL_WINDOWEVENT_EXPOSED || kind == SDL_WINDOWEVENT_SIZE_CHANGED;
    return std::nullopt;
}

// On a dense display a point of the window is more than one pixel.
Vec2 Window::ToPixels(int x, int y) const {
    int width = 0;
    SDL_GetWindowSize(window_.get(), &width, nullptr);
    // One scale, taken from the widths, serves both axes. A window 540 points wide with 1080
    // pixels turns (100, 50) into (200, 100).
    return ToVec2(x, y) * (PixelSize().x / static_cast<float>(std::max(width, 1)));
}

}  // namespace torvik::desktop
