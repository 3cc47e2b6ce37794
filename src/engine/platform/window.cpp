/*
 * Opens the SDL window and drives the engine from it. Each turn of RunFrame empties SDL's event
 * queue into Input, Pointer and the engine's focus, steps the engine by the time since the last
 * turn, then draws, presents and sleeps until the next frame is due. The video subsystem has to be
 * up before the window opens and the window before its renderer, so those members are built in
 * that order and torn down in reverse. Capture bypasses the loop: it draws one list and reads the
 * pixels back.
 */
#include "engine/platform/window.h"

#include <algorithm>
#include <cctype>
#include <thread>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/engine.h"
#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/pointer.h"

namespace {

using Duration = std::chrono::duration<double>;

// After a longer stall the game goes on from where it was.
constexpr double kLongestFrame = 1.0 / 3;
constexpr int kBackgroundPollMilliseconds = 250;

// An upright window is taller than many a laptop's screen, and the buttons are at its foot.
Vec2 FitOnDesktop(Vec2 size) {
    constexpr int kTitleBar = 48;
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0 || desktop.h <= kTitleBar) return size;
    // One factor for both sides keeps the shape, and the 1 keeps a window that fits from growing.
    // A 720 by 1280 window on a desktop with 728 usable rows gets (728 - 48) / 1280 = 0.53, so it
    // opens 680 high.
    return size * std::min({1.f, desktop.w / size.x, (desktop.h - kTitleBar) / size.y});
}

SdlPtr<SDL_Window> OpenWindow(Window::Kind kind, Vec2 size) {
    if (kind == Window::Kind::OnScreen) size = FitOnDesktop(size);
    const Uint32 flags = kind == Window::Kind::OnScreen ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : 0;
    // Asking for OpenGL now spares the renderer from closing the window and opening it again.
    SdlPtr<SDL_Window> window(SDL_CreateWindow("Bopplet Beat", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                               size.x, size.y, flags | SDL_WINDOW_OPENGL));
    if (!window) ThrowSdlError("cannot open a window");
    return window;
}

}  // namespace

Window::Video::Video(Kind kind) {
    if (kind == Kind::Offscreen) {
        // Only the override priority wins over a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ThrowSdlError("there is no display to open a window on");

    // Without a display SDL falls back on a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver that was asked for, by the hint above or in the environment, is accepted; only an
    // unasked fallback counts as having no display.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        // A constructor that throws never reaches the destructor, so the subsystem is closed here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("there is no display to open a window on; bopplet-drive plays without one");
    }
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(Kind kind, Vec2 size)
    : video_(kind), window_(OpenWindow(kind, size)), renderer_(window_.get(), kind == Kind::OnScreen) {}

void Window::TellWhyNot(const std::string& reason) {
    std::string text = reason;
    if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Bopplet Beat", (text + ".").c_str(), nullptr);
}

void Window::SetIcon(const std::string& path) {
    if (const SdlPtr<SDL_Surface> icon{IMG_Load(path.c_str())}) SDL_SetWindowIcon(window_.get(), icon.get());
}

Bitmap Window::Capture(const DrawList& list) {
    renderer_.Draw(list);
    return renderer_.ReadPixels();
}

void Window::Run(Engine& engine) {
    while (!closed_) RunFrame(engine);
}

void Window::RunFrame(Engine& engine) {
    // With no event to fill in, the wait leaves what arrives in the queue for the loop below. Out
    // of focus, it also keeps an idle turn from spinning.
    if (!engine.Focused()) SDL_WaitEventTimeout(nullptr, kBackgroundPollMilliseconds);
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, engine);

    const Clock::time_point now = Clock::now();
    // Stored before the early return, so that background time is counted once and not again on the
    // first frame back.
    const double seconds = Duration(now - std::exchange(lastFrame_, now)).count();
    if (!engine.Focused()) return engine.StepInBackground(seconds);
    Screen::SetWindowSize(renderer_.OutputSize());
    engine.Step(std::min(seconds, kLongestFrame));
    renderer_.Draw(engine.Drawn());
    renderer_.Present();

    // Waiting for the display paces the game only if that runs no faster than the game wants to.
    const Duration period(1.0 / (Device::TargetFrameRate() > 0 ? Device::TargetFrameRate() : 60));
    // Counted from when the last frame was due rather than from now, so that small oversleeps
    // don't add up. A frame that is already late moves the due time to now, and the lost frames
    // are not made up in a rush.
    nextFrame_ = std::max(nextFrame_ + std::chrono::duration_cast<Clock::duration>(period), Clock::now());
    std::this_thread::sleep_until(nextFrame_);
}

Vec2 Window::ToWorld(int x, int y) const {
    // On a high-DPI screen the mouse moves in coarser units than pixels.
    int width = 1;
    SDL_GetWindowSize(window_.get(), &width, nullptr);
    // The half aims at the middle of the mouse's unit. In a window 800 units and 1600 pixels wide,
    // x = 10 becomes 10.5 * 2 = 21.
    return Screen::FromWindow(Vec2{x + 0.5f, y + 0.5f} * (Screen::WindowSize().x / std::max(width, 1)));
}

void Window::Handle(const SDL_Event& event, Engine& engine) {
    switch (event.type) {
        case SDL_QUIT:
            // As on a phone, the game leaves the foreground before it ends.
            engine.SetFocused(false);
            closed_ = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) Input::Press(ToWorld(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                Input::Release(ToWorld(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.state & SDL_BUTTON_LMASK) Input::Move(ToWorld(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEWHEEL:
            // Both axes fold into one amount, in which up and left count as positive.
            Input::Wheel(ToWorld(event.wheel.mouseX, event.wheel.mouseY),
                         event.wheel.preciseY - event.wheel.preciseX);
            break;
        case SDL_KEYDOWN:
            if (!event.key.repeat &&
                (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK))
                Input::Back();
            break;
        case SDL_RENDER_DEVICE_RESET: renderer_.ForgetTextures(); break;
        case SDL_WINDOWEVENT:
            // Losing the keyboard only drops the press under way: the engine keeps its focus until
            // the window is minimised or hidden.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Pointer::Cancel();
            // Window events can follow the quit in the same queue and must not bring the game back
            // to the foreground.
            if (!closed_)
                engine.SetFocused(
                    !(SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)));
            break;
    }
}
