/*
 * Builds two mirrored stacks of bars at the start, then each frame averages the spectrum into
 * bands and eases both bars of a band towards the same width.
 */
#include "game/quiz/audio_visualizer.h"

#include <algorithm>
#include <numeric>

#include "engine/routine/time.h"

namespace {

constexpr float kFollowSpeed = 10;

// The gradient must hold at least one colour. With three colours, t = 0.75 gives place 1.5,
// halfway between the second and third; at t = 1 the min keeps the upper index inside.
Color Evaluate(const std::vector<Color>& gradient, float t) {
    const float place = Clamp01(t) * (gradient.size() - 1);
    const auto below = static_cast<std::size_t>(place);
    return Lerp(gradient[below], gradient[std::min(below + 1, gradient.size() - 1)], place - below);
}

}  // namespace

void AudioVisualizer::OnStart() {
    for (int band = 0; band < std::min(numberOfBars, fftSize); ++band) {
        barsUpward.emplace_back(AddBar(band, 1));
        barsDownward.emplace_back(AddBar(band, -1));
    }
}

VisualizerObjectController& AudioVisualizer::AddBar(int band, float side) {
    auto& bar = barTemplate.Instantiate<VisualizerObjectController>(GetObject());
    const float height = bar.MainRect->Size().y;
    // With height 20 and spacing 10, the bars sit at 15, 45, 75 and so on, up or down by side.
    bar.MainRect->SetAnchoredPosition({0, side * (barSpacing + height / 4 + (height + barSpacing) * band)});
    return bar;
}

void AudioVisualizer::OnUpdate() {
    audioSource->GetSpectrum(spectrumData);
    for (std::size_t band = 0; band < barsUpward.size(); ++band) {
        // 16 bars take 4 of the 64 values each. With 10 bars each takes 6, and the last 4 values
        // go unused.
        const std::size_t count = fftSize / barsUpward.size();
        const auto first = spectrumData.begin() + band * count;
        const float level = std::accumulate(first, first + count, 0.f) / count;
        const float target = std::min(minBarWidth + level * sensitivity * scaleMultiplier, maxBarWidth);
        UpdateBar(*barsUpward[band], target);
        UpdateBar(*barsDownward[band], target);
    }
}

void AudioVisualizer::UpdateBar(VisualizerObjectController& bar, float target) const {
    const Vec2 size = bar.MainRect->Size();
    // At 60 frames a second a bar covers a sixth of the remaining way; a frame of 0.1 seconds or
    // more takes it straight to the target.
    const float width = Lerp(size.x, target, Clamp01(Time::Delta() * kFollowSpeed));
    bar.MainRect->SetSize({width, size.y});
    bar.MainImg->SetColor(Evaluate(colorGradient, (width - minBarWidth) / (maxBarWidth - minBarWidth)));
}
