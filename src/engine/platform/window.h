#pragma once

#include <chrono>

#include "engine/render/renderer.h"

class Engine;
union SDL_Event;

// The game's window: the mouse is the finger, Escape the back key, and minimising sends the game to the
// background.
class Window {
public:
    // An offscreen window needs no display and serves only for Capture.
    enum class Kind { OnScreen, Offscreen };

    // Throws when there is no display.
    Window(Kind kind, Vec2 size);

    // Why the game cannot start, in a box of its own for a player who sees no standard error. Until the
    // player closes it; nothing where there is no display.
    static void TellWhyNot(const std::string& reason);

    // From a picture file; without one the window keeps the system's.
    void SetIcon(const std::string& path);
    // Steps and shows the engine until the window is closed.
    void Run(Engine& engine);
    // One turn of Run, up to when the next is due.
    void RunFrame(Engine& engine);
    Bitmap Capture(const DrawList& list);

private:
    using Clock = std::chrono::steady_clock;

    struct Video {
        explicit Video(Kind kind);
        Video(const Video&) = delete;
        ~Video();
    };

    void Handle(const SDL_Event& event, Engine& engine);
    Vec2 ToWorld(int x, int y) const;

    Video video_;
    SdlPtr<SDL_Window> window_;
    Renderer renderer_;
    bool closed_ = false;
    Clock::time_point lastFrame_ = Clock::now();
    Clock::time_point nextFrame_ = lastFrame_;
};
