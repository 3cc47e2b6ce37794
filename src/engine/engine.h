#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/audio/audio.h"
#include "engine/net/http_limits.h"
#include "engine/platform/device.h"
#include "engine/platform/folder_lock.h"
#include "engine/render/draw_list.h"
#include "engine/routine/calendar.h"

struct EngineOptions {
    std::string dataFolder;
    bool editor = false;
    std::uint64_t seed = 0;
    // The local time at the first frame; without one the calendar is the system's.
    std::optional<DateTime> now;
    // Workers run only between frames, so that a run can be replayed.
    bool lockstep = false;
    // In lockstep, a frame waits this long for a worker's job. Far more than any job of ours takes, unless it
    // waits on something outside, such as a server that never answers: that one carries over into later
    // frames, as it would in a window.
    std::chrono::milliseconds longestSettle = std::chrono::seconds(5);
    AudioOutput audio = AudioOutput::Silent;
    HttpLimits http;
    // What tells which identifier the data folder's files were made with, from whoever makes them.
    Device::IdWitness idWitness;
};

// Starts the engine's systems, steps them frame by frame and shuts them down. One at a time.
class Engine {
public:
    // Throws when the data folder is unusable, and FolderLock::Held when another game holds it.
    explicit Engine(const EngineOptions& options);
    Engine(const Engine&) = delete;
    ~Engine();

    // One frame, that many unscaled seconds after the last.
    void Step(double seconds);
    // In place of frames while the app is in the background: only the unscaled clock moves.
    void StepInBackground(double seconds);
    // What the last frame cost the main thread, without its wait for the workers in lockstep.
    double FrameSeconds() const { return frameSeconds_; }
    // What the last frame shows.
    const DrawList& Drawn() const { return drawList_; }

    // The app returns to the foreground or leaves it.
    void SetFocused(bool focused);
    bool Focused() const { return focused_; }

private:
    // Held until everything else has let go of the folder: the preferences are saved last.
    std::optional<FolderLock> folder_;
    bool lockstep_;
    bool focused_ = true;
    DrawList drawList_;
    double frameSeconds_ = 0;
};
