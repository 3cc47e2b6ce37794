#pragma once

#include "engine/audio/audio.h"
#include "engine/routine/time.h"

// Keeps the game frozen and silent under an ad. Pauses may overlap: play resumes when the last one ends.
class AdPause {
public:
    void Begin() {
        frozen_ = Time::Freeze();
        silent_ = Audio::Silence();
    }

    // Does nothing unless it has begun.
    void End() {
        if (silent_) Audio::SetListenerVolume(1);
        frozen_.Release();
        silent_.Release();
    }

private:
    Hold frozen_;
    Hold silent_;
};
