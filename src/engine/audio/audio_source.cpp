/*
 * Each play is an entry in the list shared with the audio step, tied to its source by pointer; the
 * source itself keeps only its clip and a spectrum reader. Starting adds an entry, and stopping
 * merely clears the entry's pointer. The next voice update then releases the voice and erases the
 * entry, so stopping never changes the list's size.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <ranges>

#include "engine/audio/playbacks.h"
#include "engine/audio/spectrum_reader.h"
#include "engine/scene/object.h"

namespace {

auto PlaybacksOf(const AudioSource* source) {
    return Playbacks::All() |
           std::views::filter([source](const Playback& each) { return each.source == source; });
}

Playback* ClipPlaybackOf(const AudioSource* source) {
    for (Playback& playback : PlaybacksOf(source)) {
        if (!playback.oneShot) return &playback;
    }
    return nullptr;
}

void StopClipOf(const AudioSource* source) {
    if (Playback* playback = ClipPlaybackOf(source)) playback->source = nullptr;
}

}  // namespace

AudioSource::AudioSource() = default;

AudioSource::~AudioSource() {
    // Entries hold a bare pointer to this source, so they must let go before it is destroyed.
    Stop();
}

void AudioSource::SetClip(AudioClip clip) {
    // Setting the same clip again leaves it playing. Since a change stops the old playback, a
    // running clip playback is always one of clip_.
    if (std::exchange(clip_, clip) != clip) StopClipOf(this);
}

void AudioSource::Play() {
    // The stopped entry keeps its voice until the next update, which lets a restarted loop take
    // over its position.
    StopClipOf(this);
    if (clip_ && CanPlay()) Playbacks::Start(*this, clip_, false, 1);
}

void AudioSource::PlayOneShot(AudioClip clip, float volumeScale) {
    if (clip && CanPlay()) Playbacks::Start(*this, clip, true, volumeScale);
}

void AudioSource::Stop() {
    for (Playback& playback : PlaybacksOf(this)) playback.source = nullptr;
}

void AudioSource::Pause() {
    for (Playback& playback : PlaybacksOf(this)) playback.paused = true;
}

void AudioSource::UnPause() {
    for (Playback& playback : PlaybacksOf(this)) {
        // Resuming gives a playback a new batch and start time, so those that are not paused are
        // left alone.
        if (playback.paused) Playbacks::Resume(playback);
    }
}

bool AudioSource::CanPlay() const {
    // Not IsLive: a neighbour that is enabled just before this source may already play on it.
    return Enabled() && GetObject().ActiveInHierarchy();
}

bool AudioSource::IsPlaying() const {
    // A playback still waiting for its clip to be decoded counts as playing.
    return std::ranges::any_of(PlaybacksOf(this), [](const Playback& playback) { return !playback.paused; });
}

float AudioSource::Position() const {
    const Playback* playback = ClipPlaybackOf(this);
    return playback ? static_cast<float>(playback->position) : 0;
}

double AudioSource::NextMixPosition() const {
    const Playback* playback = ClipPlaybackOf(this);
    return playback ? Playbacks::NextMixPosition(*playback) : 0;
}

void AudioSource::OneShotPeaks(std::span<float> peaks) const {
    Playbacks::OneShotPeaks(*this, peaks);
}

void AudioSource::GetSpectrum(std::span<float> bands) {
    std::ranges::fill(bands, 0.f);
    const Playback* playback = ClipPlaybackOf(this);
    if (!playback || !playback->sounding || mute || bands.empty() || clip_.Length() <= 0) return;

    // The reader is kept between calls and replaced only when it no longer suits the clip or the
    // number of bands.
    if (!spectrum_ || !spectrum_->Suits(clip_, bands.size())) {
        spectrum_ = std::make_unique<SpectrumReader>(clip_, bands.size());
    }
    spectrum_->Read(playback->position, bands);
    // Mixer and listener volume are left out, so the bands still move while those silence the
    // sound.
    for (float& band : bands) band *= volume * gain;
}
