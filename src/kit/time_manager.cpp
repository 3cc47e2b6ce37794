/*
 * Turns pause, slow motion and reset events into engine time settings. DoSlomotion lowers the
 * scale, OnUpdate raises it a little each frame, and DoNormal ends the climb and restores the
 * physics step that OnStart saved.
 */
#include "kit/time_manager.h"

#include "engine/platform/log.h"
#include "engine/routine/time.h"

void TimeManager::SetTimeScale(float value) {
    Time::SetScale(value);
    Log::Info("Timescale : {}", Time::Scale());
}

void TimeManager::SetPause(bool value) {
    isPause = value;
    SetTimeScale(value ? 0 : 1);
}

void TimeManager::DoNormal() {
    isSlomotion = false;
    currentTimeScale = 1;
    SetPause(false);
    SetFixedDeltaTime(startFixedDeltaTime);
}

void TimeManager::DoSlomotion(float slowdown) {
    currentTimeScale = slowdown;
    isSlomotion = true;
    SetTimeScale(slowdown);
    // Shrinking the step with the scale keeps physics equally smooth: at 0.2 the step is 0.004
    // game seconds, still 50 steps per real second. It stays so until DoNormal.
    SetFixedDeltaTime(slowdown * 0.02f);
}

void TimeManager::SetFixedDeltaTime(float value) {
    Time::SetFixedDelta(value);
}

void TimeManager::OnStart() {
    RegisterListener(this, EventID::PauseGame, &TimeManager::PauseGameEventRegisterListener);
    RegisterListener(this, EventID::ContinueGame, &TimeManager::ContinueGameEventRegisterListener);
    RegisterListener(this, EventID::Slomotion, &TimeManager::SlomotionEventRegisterListener);
    RegisterListener(this, EventID::ResetTime, &TimeManager::ResetTimeEventRegisterListener);
    startFixedDeltaTime = Time::FixedDelta();
}

void TimeManager::OnUpdate() {
    if (isPause || !isSlomotion) return;
    // Unscaled time keeps the climb independent of the scale it changes. From 0.2 with a length of
    // 2, each real second adds 0.5, so it takes 1.6 seconds.
    currentTimeScale = Clamp01(currentTimeScale + Time::UnscaledDelta() / slowdownLength);
    SetTimeScale(currentTimeScale);
    if (currentTimeScale >= 1) DoNormal();
}

void TimeManager::OnDestroy() {
    RemoveListener(this, EventID::PauseGame, &TimeManager::PauseGameEventRegisterListener);
    RemoveListener(this, EventID::ContinueGame, &TimeManager::ContinueGameEventRegisterListener);
    RemoveListener(this, EventID::Slomotion, &TimeManager::SlomotionEventRegisterListener);
    RemoveListener(this, EventID::ResetTime, &TimeManager::ResetTimeEventRegisterListener);
}

void TimeManager::SlomotionEventRegisterListener(Component*, const EventParams& param) {
    // The first parameter must hold an int, since any_cast throws for any other type, float
    // included.
    DoSlomotion(param.empty() ? slowdownFactor : static_cast<float>(std::any_cast<int>(param[0])));
}
