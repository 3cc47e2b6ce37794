/*
 * Moves a button's scale to its pressed value on touch down and back on release. Both use the
 * routine name "ScaleTo", so a release replaces a press that is still moving.
 */
#include "kit/widgets/button_scaler.h"

#include "engine/routine/time.h"
#include "kit/audio/audio_manager.h"

namespace {

constexpr float kPressSeconds = 0.05f;
constexpr float kReleaseSeconds = 0.1f;

}  // namespace

void ButtonScaler::OnPointerDown(const PointerEvent&) {
    if (useScaleEffect) RestartRoutine("ScaleTo", ScaleTo(endScale, kPressSeconds));
    if (useAudio && AudioManager::IsInstanceValid()) AudioManager::Instance()->Shot(eSoundName::ButtonClick);
}

void ButtonScaler::OnPointerUp(const PointerEvent&) {
    if (useScaleEffect && IsLive()) RestartRoutine("ScaleTo", ScaleTo(startScale, kReleaseSeconds));
}

// A click often hides its button, which must not come back pressed.
void ButtonScaler::OnDisable() {
    if (std::exchange(displaced_, false)) GetTransform().SetScale(startScale);
}

Routine ButtonScaler::ScaleTo(Vec2 scale, float seconds) {
    // Set before the first move, so that a disable halfway also restores the scale.
    displaced_ = true;
    const Vec2 from = GetTransform().Scale();
    // Frames of 0.02 s against a press of 0.05 s give 0.4, 0.8, then the exact target.
    for (float t = Time::UnscaledDelta(); t < seconds; t += Time::UnscaledDelta()) {
        GetTransform().SetScale(Lerp(from, scale, t / seconds));
        co_await NextFrame();
    }
    GetTransform().SetScale(scale);
    displaced_ = scale != startScale;
}
