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
    // Others make room for its one-shots, so each begins a frame after it could: the sound library spreads a
    // change of gain over its next mix, and room made in the frame of the play is then all there when it
    // sounds.
    bool othersMakeRoom = false;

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
    // How far into its clip the mix that comes next begins, in seconds. Position() tells of the last one.
    double NextMixPosition() const;
    // As loud as its one-shots can be heard, from the start of the coming mix, in spans of
    // MixLevel::kSpanFrames: in each, the sum of the true peaks that they reach there, with every gain on
    // them, as a factor of full scale. One of a clip whose peaks are not known counts as full scale; none
    // that is still to be decoded is counted by a source that others make room for, as it cannot begin within
    // the next two mixes.
    void OneShotPeaks(std::span<float> peaks) const;
    // The magnitudes of the clip's first channel at this moment, through a Blackman-Harris window, in equal
    // bands from 0 Hz to half the sample rate. A full-scale sine reads about 0.36. Zeros while nothing plays.
    void GetSpectrum(std::span<float> bands);

    void OnDisable() override { Stop(); }

private:
    AudioClip clip_;
    std::unique_ptr<SpectrumReader> spectrum_;
};
