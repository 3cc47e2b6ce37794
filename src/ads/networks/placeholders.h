/*
 * These components accept calls and hold scene references but do little with them. The audio ad
 * queries answer false and the ad requests return at once, so a caller sees an ad that is never
 * available. What still runs is start-up work: two managers read the settings, an item switches
 * its own object off, and another component switches an object on after a delay.
 */
#pragma once

#include <vector>

#include "ads/ads_manager.h"
#include "core/singleton.h"

// The places of networks that this build does not use. None of them loads or shows an ad.

class Image;
class Label;

class MaxManager : public AdsManager {};

class AdvertyManager : public Component {
public:
    void OnStart() override;

private:
    std::shared_ptr<const VantrelSettings> vantrelSettings;
};

class AdvertyAdsItem : public Component {
public:
    // The item's object goes off at its start, and nothing here switches it back on.
    void OnStart() override { GetObject().SetActive(false); }
};

class NativeAdsAdmobManager : public SingletonComponent<NativeAdsAdmobManager> {
public:
    // OnStart clears it again, and no method here sets it, RequestNativeAd included.
    bool nativeLoaded = false;
    std::vector<std::string> admobNativeID;

    void RequestNativeAd() {}
    void OnStart() override;

private:
    std::shared_ptr<const VantrelSettings> vantrelSettings;
};

class NativeAdsAdmobItem : public Component {
public:
    Ref<Object> adNativePanel;
    Ref<Image> adIcon;
    Ref<Image> adImageContent;
    Ref<Image> adChoices;
    Ref<Label> adHeadline;
    Ref<Label> adCallToAction;
    Ref<Label> adAdvertiser;
};

class PlayOnMgr : public SingletonComponent<PlayOnMgr> {};

namespace TrackingAudioAdID {

enum class AudioAdPlaceID { None, StartLevel, RewardedTime, RewardedCoin };

}  // namespace TrackingAudioAdID

class AudioMobManager : public SingletonComponent<AudioMobManager> {
public:
    bool IsPlayingAudioMobAds() const { return false; }
    bool IsShowingAudioMod() const { return false; }
    bool IsAudioMobAdAvailable() const { return false; }
    bool CheckShowButtonRewarded() const { return false; }

    void ShowAudioMobSkippable(TrackingAudioAdID::AudioAdPlaceID /*audioAdPlaceID*/) {}
    // None of the callbacks is called, neither for a reward nor for a refund, so a caller must not
    // wait for one.
    void ShowAudioMobRewarded(Callback<> /*callBackGetReward*/,
                              TrackingAudioAdID::AudioAdPlaceID /*audioAdPlaceID*/,
                              Callback<> /*callBackStartRequest*/, Callback<> /*callBackRefundReward*/) {}
};

class DelayShowPositionAudioMobAd : public Component {
public:
    Ref<Object> posAudio;
    float timeDelay = 0;

    void ShowPosition() { posAudio->SetActive(true); }
    void OnStart() override {
        // Even a delay of 0 goes through CallAfter, and posAudio is first used when the call
        // comes.
        CallAfter("ShowPosition", timeDelay, [this] { ShowPosition(); });
    }
};

class SetPositionAudioMob : public Component {};

class OdeeoAudioAdManager : public SingletonComponent<OdeeoAudioAdManager> {};

class OdeeoAudioAdAUnit : public Component {};
