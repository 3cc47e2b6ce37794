#pragma once

#include "kit/audio/audio_object_controller.h"

// The Mix scene's manager: it opens the screen, plays the chosen song, and expands the banner when the player
// has been idle.
class ManagerMixMonter : public SingletonComponent<ManagerMixMonter> {
public:
    // Seconds since the last touch.
    float timeoffClick = 0;
    bool isPlayingBeat = false;
    Ref<AudioObjectController> audioObjectController;
    // The banner is left alone.
    bool offCollap = false;

    // Loops it from the top, even if it is the one playing.
    void startBeat(eSoundName audioBeatName);
    void MixSong(eSoundName audio) { startBeat(audio); }
    void StopBeat();
    void OffCollap();

    void OnCreate() override;
    void OnUpdate() override;
};
