#pragma once

#include <cstddef>
#include <functional>
#include <span>

#include "engine/routine/hold.h"

enum class AudioOutput {
    // Nothing is decoded or mixed, but sources keep time.
    Silent,
    Device,
    // Mixed in step with the frames and handed to the recorder.
    Loopback,
};

namespace Audio {

inline constexpr int kSampleRate = 48'000;

// Reads 0 while any hold is out, whatever is set meanwhile. Sources play on unheard.
float ListenerVolume();
void SetListenerVolume(float volume);
Hold Silence();
bool IsHeld();

// With loopback output, gets each frame's sound: left and right samples in turn, full scale at 1.
void SetRecorder(std::function<void(std::span<const float>)> recorder);
// What the decoded sounds take in memory.
std::size_t DecodedBytes();

// For the engine's frame loop.
void Open(AudioOutput output);
void Step();
// In the background everything stands still, to go on together afterwards.
void SetSuspended(bool suspended);
void Close();

}  // namespace Audio
