#pragma once

#include "core/singleton.h"
#include "engine/process_state.h"
#include "engine/scene/signal.h"

// The tracking permission, which Android never asks for.
class ATT {
public:
    static inline Fresh<bool> isChecked{false};
    // App-open ads wait for this.
    static inline Fresh<bool> attTrackingDone{false};

    static bool IsOSReady();
    static Routine CRRequestATTracking();
    static void AppsFlyerWait(float /*seconds*/) {}

private:
    static inline Fresh<bool> _isOSready{false};
};

// The panel that explains the permission before the system asks for it.
class ATTPopup : public SingletonComponent<ATTPopup> {
public:
    static bool ShowedATT();
    static void SetShowedATT(bool showed);

    // True when the panel opens; the callback then runs as the player goes on.
    bool CheckATTReadly(std::function<void()> callBack);
    void NextClick();

    Ref<Object> attPreObject;

private:
    Signal<> nextAction;
};
