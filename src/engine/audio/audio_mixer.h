#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/assets/reflect.h"
#include "engine/scene/ref.h"

// Music and SoundFX feed Master.
REFLECT_ENUM(AudioGroup, Master, Music, SoundFX);

// Each group's volume is a parameter in decibels that bears the group's name.
class AudioMixer : public Referable {
public:
    // This and anything below it is silence.
    static constexpr float kFloorDecibels = -80;

    // The one that all sources play through.
    static AudioMixer& Main();

    // Nothing, or false, when there is no such parameter.
    std::optional<float> Parameter(std::string_view name) const;
    bool SetParameter(std::string_view name, float decibels);
    void Reset() { decibels_ = {}; }

    // The factor on a source of that group.
    float Gain(AudioGroup group) const;

private:
    std::array<float, 3> decibels_{};
};
