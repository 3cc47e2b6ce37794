#pragma once

#include "core/singleton.h"
#include "engine/scene/signal.h"

// The tracking permission, which Android never asks for.
class ATT {
public:
    static inline bool isChecked = false;
    // App-open ads wait for this.
    static inline bool attTrackingDone = false;

    static bool IsOSReady();
    static Routine CRRequestATTracking();
    static void AppsFlyerWait(float /*seconds*/) {}

private:
    static inline bool _isOSready = false;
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
