#pragma once

#include <memory>
#include <span>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/component.h"

class SpectrumReader;

// Plays one clip and any number of one-shots, whatever the time scale, until it is switched off. Everything
// started in one frame begins together, and no change of state clicks.
class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    AudioGroup group = AudioGroup::SoundFX;
    bool loop = false;
    bool mute = false;
    float volume = 1;
    // A second factor, 0 to 1, for a mix of the game's own to set without losing what `volume` says.
    float gain = 1;
    float pitch = 1;
    // The game is flat: every sound is heard from the middle, whatever this says.
    float spatialBlend = 0;
    // One-shots that ring together are each turned down by how many there are, so that however many overlap they
    // peak no higher than one alone, and come back up as the others end.
    bool oneShotsShareLevel = false;

    AudioClip Clip() const { return clip_; }
    // Another clip, or none, stops the one that was playing.
    void SetClip(AudioClip clip);

    // Enabled, on an active object. Otherwise plays are ignored.
    bool CanPlay() const;
    // From the clip's start. A loop that is within a moment of coming round anyway is not made to stumble.
    void Play();
    void PlayOneShot(AudioClip clip, float volumeScale = 1);
    // These three act on the one-shots too.
    void Stop();
    void Pause();
    void UnPause();

    bool IsPlaying() const;
    // How far into its clip it is, in seconds.
    float Position() const;
    // The magnitudes of the clip's first channel at this moment, through a Blackman-Harris window, in equal
    // bands from 0 Hz to half the sample rate. A full-scale sine reads about 0.36. Zeros while nothing plays.
    void GetSpectrum(std::span<float> bands);

    void OnDisable() override { Stop(); }

private:
    AudioClip clip_;
    std::unique_ptr<SpectrumReader> spectrum_;
};
