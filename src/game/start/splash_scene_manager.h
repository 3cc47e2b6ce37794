#pragma once

#include "core/singleton.h"

// Drives the start: waits a little for the services, preloads Home, and lets it in after the start ad.
class SplashSceneManager : public SingletonComponent<SplashSceneManager> {
public:
    Routine LoadSceneStart();
    void LoadStart();
    // Marks the start ad as dealt with and lets Home in.
    void GoToStart();

    void OnStart() override;

    // The longest waits, in real seconds. The remote record replaces the two for ads.
    float maxTimeWaitLoadSceneStart = 3;
    float maxTimeWaitLoadAdsSceneStart = 5;
    float maxTimeWaitLoadAppOpenSceneStart = 5;

private:
    // Each of these ends in GoToStart, whether or not there is an ad to show.
    Routine StartWithoutAd();
    Routine StartWithAppOpen();
    Routine StartWithYandexAppOpen();
    Routine StartWithInterstitial(bool viaAdmob);
    Routine ChooseStart();

    // How long the services, and then the start ad of either kind, have been waited for.
    float currentTimeWaitLoadSceneStart = 0;
    float currentTimeWaitLoadAppOpenStart = 0;
};
