/*
 * Opens the Mix screen when created, loops the chosen song through one audio controller, and lets
 * the banner expand after idle time until OffCollap is called.
 */
#include "game/mix/manager_mix_monter.h"

#include "game/idle_banner.h"
#include "kit/screens/canvas_manager.h"

void ManagerMixMonter::OnCreate() {
    SingletonComponent::OnCreate();
    CanvasManager::Instance()->Push(eUIName::ModeMixMonter);
}

void ManagerMixMonter::OnUpdate() {
    ExpandBannerWhenIdle(timeoffClick, !offCollap);
}

void ManagerMixMonter::startBeat(eSoundName audioBeatName) {
    isPlayingBeat = true;
    // The old clip is cleared before the new one starts, so two beats never overlap.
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
