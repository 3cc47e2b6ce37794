#pragma once

#include <chrono>

#include "engine/audio/speaker.h"

// Headphones are pulled, a speaker drops out, the sound server restarts, or there was no device to begin
// with. Then the default device is looked for again once a second, and the game plays on unheard meanwhile.
class DeviceWatch {
public:
    // True when the speaker is to be replaced by a new one, which opens the default device afresh.
    bool WantsNewSpeaker(const Speaker& speaker);

private:
    std::chrono::steady_clock::time_point nextLook_{};
    bool missing_ = false;  // and said so
};
