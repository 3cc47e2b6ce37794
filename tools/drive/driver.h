#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <vector>

#include "engine/engine.h"
#include "engine/render/bitmap.h"
#include "engine/routine/random.h"

class Object;
class Window;

// A wait has run out; the text says what was in the way.
class GaveUp : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Plays the game from a script, at 60 simulated frames a second and through the real input path.
class Driver {
public:
    static constexpr double kFrame = 1.0 / 60;
    static constexpr const char* kHelp =
        "  wait SECONDS     let unscaled time pass\n"
        "  until NAME       wait until NAME is active\n"
        "  tap NAME         wait until a touch at its centre would reach it, scrolling to it if need be; "
        "tap\n"
        "  drag NAME NAME   wait likewise; drag from one centre to the other\n"
        "  focus off|on     send the app to the background, or bring it back\n"
        "  back             press the back key\n"
        "  shot FILE.png    take a screenshot\n"
        "  tree             print the active objects and their labels' texts\n"
        "  monkey FRAMES    seeded random taps, drags, back keys and focus changes\n"
        "  stats            print frame times, draw calls and heap allocations since the last stats\n"
        "  # ...            a comment\n"
        "\n"
        "NAME is an object's name or the class of a component on it; NAME#2 is the third active match.\n"
        "A wait gives up after 60 simulated seconds, with exit status 1.\n";

    // The seed is the monkey's.
    Driver(Engine& engine, std::ostream& output, std::uint64_t seed = 0);
    ~Driver();

    // Throws GaveUp when a wait runs out, and another error for a line that makes no sense.
    void RunLine(std::string_view line);

    // Frames are then run by that in place of the simulated clock, and left out of the stats.
    void RunFramesWith(std::function<void()> runFrame) { runFrame_ = std::move(runFrame); }
    void RunFrames(std::int64_t frames);
    void TapAt(Vec2 position);
    // Presses at the first point, moves through the others and lets go.
    void DragAlong(const std::vector<Vec2>& path);
    // The last frame's pixels.
    Bitmap Capture();

private:
    struct Stats {
        std::int64_t frames = 0;
        double seconds = 0;
        double worstSeconds = 0;
        std::size_t drawCalls = 0;
        std::uint64_t allocations = 0;
    };

    // Runs frames until nothing is in the way, that is until `obstacle` gives an empty text.
    void WaitOut(const std::function<std::string()>& obstacle);
    Object& WaitUntilActive(std::string_view name);
    Object& WaitUntilTouchable(std::string_view name);
    void Drag(std::string_view fromName, std::string_view toName);
    void PrintStats();

    Engine& engine_;
    std::ostream& output_;
    RandomGenerator random_;
    std::function<void()> runFrame_;
    Stats stats_;
    std::unique_ptr<Window> window_;
};
