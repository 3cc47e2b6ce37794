#pragma once

#include "core/event_dispatcher.h"
#include "core/singleton.h"
#include "engine/process_state.h"

// Pause and slow motion. It sets the engine's time scale; a hold that freezes the game stays in force.
class TimeManager : public SingletonComponent<TimeManager> {
public:
    // Every app starts unpaused.
    static inline Fresh<bool> isPause{false};

    float slowdownFactor = 0.2f;
    // The real seconds in which slow motion climbs by 1.
    float slowdownLength = 2;

    void SetTimeScale(float value);
    void SetPause(bool value);
    // Ends pause and slow motion.
    void DoNormal();
    // Recovers by itself.
    void DoSlomotion(float slowdown);
    void DoSlomotion() { DoSlomotion(slowdownFactor); }
    void SetFixedDeltaTime(float value);

    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void PauseGameEventRegisterListener(Component*, const EventParams&) { SetPause(true); }
    void ContinueGameEventRegisterListener(Component*, const EventParams&) { SetPause(false); }
    void SlomotionEventRegisterListener(Component*, const EventParams& param);
    void ResetTimeEventRegisterListener(Component*, const EventParams&) { DoNormal(); }

    float currentTimeScale = 1;
    float startFixedDeltaTime = 0.02f;
    bool isSlomotion = false;
};
