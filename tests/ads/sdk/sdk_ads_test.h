/*
 * Lets the ad tests run the real manager and adapter base class against a network that does
 * nothing by itself. Start() relaunches the game with the given remote records, spawns a
 * ScriptedAdapter and waits until the manager reports success. Requests then travel from the
 * manager to the adapter, which notes them and hands the callback to its base class; the test
 * finishes the story by calling the On... methods. Noted calls and answers pile up until
 * TakeCalls() or TakeAnswers() empties them.
 */
#pragma once

#include "ads/sdk/ad_manager.h"
#include "engine/audio/audio.h"
#include "engine/routine/time.h"
#include "remote/sdk_remote_config.h"
#include "support/reports.h"
#include "support/test_ad_fixture.h"

using namespace VantrelSDK::Runtime::Ad;
using Managers::AdManager;
using testing::ElementsAre;
using testing::IsEmpty;

// Notes what it is asked and takes the first step of each load and show. The test plays the network.
class ScriptedAdapter : public Base::AdAdapter {
public:
    ScriptedAdapter(AdNetworkType network, AdTypes formats) : network_(network), formats_(formats) {}

    // Ends the start by hand when startsAtOnce is false. The loaded flag is set before the event
    // goes out, so listeners already see the result.
    void FinishStart(bool success) {
        SetIsLoaded(success);
        OnInitializedEvent.Emit(success, network_);
        HandleInitSuccess();
    }
    // Empties the list as it returns it, so the next call tells only what came in between.
    std::vector<std::string> TakeCalls() { return std::exchange(calls_, {}); }

    AdNetworkType NetworkType() const override { return network_; }
    bool IsMediation() const override { return network_ == AdNetworkType::ironSource; }
    AdTypes adTypes() const override { return formats_; }

    void InitializeBehaviors() override {
        // Counts down once per attempt: at 1 the first attempt throws and the second goes through.
        // Once the count is zero or below, no attempt throws.
        if (behaviorFailures-- > 0) throw std::runtime_error("broken");
        AdAdapter::InitializeBehaviors();
    }
    void LoadBanner(AdPosition, bool, bool) override {
        Load(AdTypes::banner, &AdAdapter::OnBannerLoadRequest);
    }
    void LoadInterstitial(bool) override {
        Load(AdTypes::interstitial, &AdAdapter::OnInterstitialLoadRequest);
    }
    void LoadRewardedVideo() override { Load(AdTypes::rewarded, &AdAdapter::OnRewardedVideoLoadRequest); }
    void LoadNativeBanner() override { Load(AdTypes::native_banner, &AdAdapter::OnNativeBannerLoadRequest); }
    // Loads of these two formats are not noted and take no first step, so they never appear in
    // TakeCalls().
    void LoadNativeFullscreen() override {}
    void LoadAndInitAppOpen() override {}

    void ShowInterstitial(bool) override {}
    void ShowInterstitial(Callback<bool> answer, bool) override {
        Note("show interstitial");
        // The placement is fixed here, whatever the caller named. For rewarded ads it is "hint",
        // which lets a test tell it from the "menu" of the request.
        OnInterstitialShowRequest(answer, "menu");
    }
    void ShowRewardedVideo(Callback<bool> answer) override {
        Note("show rewarded");
        OnRewardedVideoShowRequest(answer, "hint");
    }
    void ShowNativeFullscreen(Callback<bool> answer, std::int64_t delayms) override {
        Note("show native in " + std::to_string(delayms));
        OnNativeFullscreenAdShowRequest(answer);
    }
    // Destroying goes straight to the base class, without a note. That is where a pending answer
    // is given and a pause ended.
    void DestroyInterstitial() override { OnAdDestroyed(AdTypes::interstitial); }
    void HideNativeFullscreen() override { OnAdDestroyed(AdTypes::native_fullscreen); }
    void ShowBanner(AdPosition at, bool, Text) override { Note("show banner " + EnumName(at)); }
    void HideBanner(AdPosition at) override { Note("hide banner " + EnumName(at)); }
    void DestroyBanner(AdPosition at) override { Note("destroy banner " + EnumName(at)); }
    void ShowNativeBanner(bool, bool, bool) override { Note("show native banner"); }
    void HideNativeBanner() override { Note("hide native banner"); }
    void CollapseNativeBanner() override { Note("collapse"); }
    void ExpandNativeBanner() override { Note("expand"); }
    void ShowOpenAd() override { Note("show app open"); }

    // Set these before Init(), since the start reads them.
    bool startsAtOnce = true;
    int behaviorFailures = 0;
    // Gets one entry for each preload: whether a banner could be loaded at that moment.
    std::vector<bool> couldLoadAtPreload;

private:
    void Initialize() override {
        if (startsAtOnce) FinishStart(true);
    }
    void Preload() override { couldLoadAtPreload.push_back(CanLoadAd(AdTypes::banner)); }

    void Note(std::string call) { calls_.push_back(std::move(call)); }
    // A load the base class forbids leaves no note, so the noted calls are the loads that really
    // began. The hook is a base class method that records the request.
    void Load(AdTypes format, void (AdAdapter::*hook)()) {
        if (!CanLoadAd(format)) return;
        Note("load " + EnumName(format));
        (this->*hook)();
    }

    AdNetworkType network_;
    AdTypes formats_;
    std::vector<std::string> calls_;
};

class SdkAdsTest : public TestAdFixture {
protected:
    using enum AdNetworkType;
    using enum AdTypes;

    // Fetched anew on each call, so nobody holds on to a manager from before a relaunch.
    static AdManager& Manager() { return *AdManager::Instance(); }
    // Both time and sound must be at zero. A pause that is only half lifted reads as false, so
    // tests for leftovers ask each IsHeld() instead.
    static bool Paused() { return Time::Scale() == 0 && Audio::ListenerVolume() == 0; }

    ScriptedAdapter& Adapter(AdNetworkType network, AdTypes formats = all) {
        return Spawn().Add<ScriptedAdapter>(network, formats);
    }
    void Init(ScriptedAdapter& primary, const std::vector<Base::AdAdapter*>& secondaries = {}) {
        SpawnWith<VantrelSDK::Runtime::RemoteConfig::RemoteConfig>();
        // The handler is added before Init(), so that no success can be missed.
        Manager().OnInitSuccessEvent.Add(Manager(), [this] { ++inits; });
        Manager().Init(primary, secondaries);
    }
    // The layer at work with one adapter, under those remote records.
    ScriptedAdapter& Start(const std::string& remote = "{}", AdTypes formats = all) {
        // The records are pasted into the launch options as they are, so they must be valid JSON.
        // Relaunching comes first, because the adapter and the manager have to belong to the new
        // launch.
        Relaunch(R"({"remoteConfig": )" + remote + "}");
        ScriptedAdapter& adapter = Adapter(admob, formats);
        Init(adapter);
        // Waits for at most one second. If that fails, the test is marked as failed but goes on
        // with the adapter.
        EXPECT_TRUE(RunUntil([this] { return inits > 0; }, 1));
        return adapter;
    }

    Callback<bool> Answer() {
        return [this](bool result) { answers.push_back(result); };
    }
    std::vector<bool> TakeAnswers() { return std::exchange(answers, {}); }

    // Start() waits for this to rise above zero and nothing resets it, so a second Start() in the
    // same test would not wait.
    int inits = 0;
    std::vector<bool> answers;
};
