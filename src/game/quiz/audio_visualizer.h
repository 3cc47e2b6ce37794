#pragma once

#include <array>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"

// One bar of the visualiser. Its width shows the level.
class VisualizerObjectController : public Component {
public:
    Ref<Transform> MainRect;
    Ref<Image> MainImg;
};

// Shows a playing sound as two mirrored stacks of bars, with the lowest band at the centre line.
class AudioVisualizer : public Component {
public:
    static constexpr int fftSize = 64;

    Ref<AudioSource> audioSource;
    // Makes a VisualizerObjectController.
    Template barTemplate;
    // In each stack; fftSize at most.
    int numberOfBars = 16;
    float barSpacing = 10;
    // A band's level is multiplied by both.
    float sensitivity = 50;
    float scaleMultiplier = 10;
    float minBarWidth = 10;
    float maxBarWidth = 100;
    // Evenly spaced, from the narrowest bar's colour to the widest's.
    std::vector<Color> colorGradient{kWhite};

    // Moves the bar this frame's share of the way.
    void UpdateBar(VisualizerObjectController& bar, float target) const;

    void OnStart() override;
    void OnUpdate() override;

private:
    VisualizerObjectController& AddBar(int band, float side);

    std::vector<Ref<VisualizerObjectController>> barsUpward;
    std::vector<Ref<VisualizerObjectController>> barsDownward;
    std::array<float, fftSize> spectrumData{};
};
