#include "game/mix/manager_mix_monter.h"

#include "ads/api.h"
#include "engine/platform/input.h"
#include "engine/platform/log.h"
#include "engine/routine/time.h"
#include "kit/screens/canvas_manager.h"

namespace {

constexpr float kIdleSeconds = 20;

}  // namespace

void ManagerMixMonter::OnCreate() {
    SingletonComponent::OnCreate();
    CanvasManager::Instance()->Push(eUIName::ModeMixMonter);
}

void ManagerMixMonter::OnUpdate() {
    if (timeoffClick >= kIdleSeconds && !offCollap) {
        timeoffClick = 0;
        API::Instance()->ShowNativeBannerExpanded();
        Log::Info("nativeCollap");
    }
    timeoffClick = Input::PointerPressed() ? 0 : timeoffClick + Time::Delta();
}

void ManagerMixMonter::startBeat(eSoundName audioBeatName) {
    isPlayingBeat = true;
    StopBeat();
    audioObjectController->SetLoop(true);
    audioObjectController->ShotAudioClip(audioBeatName);
}

void ManagerMixMonter::StopBeat() {
    isPlayingBeat = false;
    audioObjectController->ClearAudioClip();
}

void ManagerMixMonter::OffCollap() {
    timeoffClick = 0;
    offCollap = true;
}
