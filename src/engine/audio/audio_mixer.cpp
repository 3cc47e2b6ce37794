/*
 * Keeps one decibel value per group, indexed by the group's enum number, and works out the linear
 * factor whenever it is asked for.
 */
#include "engine/audio/audio_mixer.h"

#include <cmath>

AudioMixer& AudioMixer::Main() {
    static AudioMixer mixer;
    return mixer;
}

std::optional<float> AudioMixer::Parameter(std::string_view name) const {
    const auto group = ParseEnum<AudioGroup>(name);
    return group ? std::optional(decibels_[static_cast<int>(*group)]) : std::nullopt;
}

bool AudioMixer::SetParameter(std::string_view name, float decibels) {
    const auto group = ParseEnum<AudioGroup>(name);
    if (group) decibels_[static_cast<int>(*group)] = decibels;
    return group.has_value();
}

float AudioMixer::Gain(AudioGroup group) const {
    const float decibels = decibels_[static_cast<int>(group)];
    const float own = decibels <= kFloorDecibels ? 0 : std::pow(10.f, decibels / 20);
    // Master ends the recursion. With Music and Master both at -20 dB, Music gets 0.1 * 0.1 =
    // 0.01.
    return group == AudioGroup::Master ? own : own * Gain(AudioGroup::Master);
}
