/*
 * These tests drive one ScriptedAdapter through the callbacks an ad network would send and check
 * what its base class then allows, reports, pauses and answers. A test gets its adapter from
 * Start(), makes requests through Manager() and plays the network by calling the adapter's On...
 * methods. Callbacks made with Answer() collect in the fixture, and TakeAnswers() empties that
 * list, so an expectation covers just the answers since the last one. The order of the On... calls
 * is the story under test.
 */
#include "ads/sdk/sdk_ads_test.h"

namespace {

using SdkAdBehavior = SdkAdsTest;

// The doubled braces are fmt escapes for single ones; the last pair takes the number. That number
// counts the interstitial requests passed over between two native ads, so 0 lets a native ad
// follow each request.
std::string NativeAfterEvery(int skipped) {
    return fmt::format(R"({{"NativeFullScreenConfig": {{"useNativeFullscreenAfterInterstitial": true,
                           "nativeFullscreenAfterInterstitialIntervalTime": {}}}}})",
                       skipped);
}

TEST_F(SdkAdBehavior, ReloadsStopAfterThreeFailuresInARow) {
    auto& adapter = Start();
    for (int i = 0; i < 3; ++i) {
        adapter.OnInterstitialLoadFailed("toys", "no fill");
        adapter.OnAdLoadFailed(native_banner, "no fill");
    }
    // Three failures give two reloads: the first two each ask again, and the third logs the error
    // instead. The three native banner failures in the same loop add no load to this list and
    // leave the format loadable.
    EXPECT_THAT(adapter.TakeCalls(), ElementsAre("load interstitial", "load interstitial"));
    EXPECT_EQ(Logged(Log::Level::Error, "Behavior InterstitialBehavior: Ad load failed 3 times"), 1);
    EXPECT_TRUE(adapter.CanLoadAd(native_banner));

    // A successful load after the series makes the ad ready and leaves the format open for
    // loading.
    adapter.OnInterstitialLoaded("toys");
    EXPECT_TRUE(adapter.IsAdReady(interstitial));
    EXPECT_TRUE(adapter.CanLoadAd(interstitial));
}

TEST_F(SdkAdBehavior, IntervalsRunOnRealTime) {
    auto& adapter = Start(R"({"AdsConfig": {"interstitialInterval": 30}})");
    // The hold lives until the test ends, so game time stands still throughout. Any interval that
    // passes below must therefore be measured on real time.
    const Hold frozen = Time::Freeze();
    EXPECT_TRUE(adapter.CanShowAd(interstitial));
    Manager().ShowInterstitial("menu");
    EXPECT_FALSE(adapter.CanShowAd(interstitial)) << "one is on its way";
    adapter.OnInterstitialShowed("toys", "menu");
    adapter.OnInterstitialClosed("toys", false, "menu");
    adapter.OnNativeBannerShowed();

    // The refresh interval ends between 9.9 and 10.1 seconds after the banner showed. RefreshAd()
    // then starts it anew, so a second refresh right after it is refused.
    RunSeconds(9.9);
    EXPECT_FALSE(adapter.CanRefreshAd(native_banner));
    RunSeconds(0.2);
    EXPECT_TRUE(adapter.CanRefreshAd(native_banner));
    adapter.RefreshAd(native_banner);
    EXPECT_FALSE(adapter.CanRefreshAd(native_banner));
    adapter.OnNativeBannerClosed();

    // Since the interstitial closed, 9.9 + 0.2 + 19.8 = 29.9 seconds have passed, just short of
    // the configured 30; the last 0.2 take it over. The native banner waited longer than its own
    // interval but was closed, so it may not refresh.
    RunSeconds(19.8);
    EXPECT_FALSE(adapter.CanRefreshAd(native_banner));
    EXPECT_FALSE(adapter.CanShowAd(interstitial));
    RunSeconds(0.2);
    EXPECT_TRUE(adapter.CanShowAd(interstitial));
}

TEST_F(SdkAdBehavior, RemovingAdsLeavesOnlyRewardedOnes) {
    auto& adapter = Start();
    for (const bool removed : {false, true}) {
        AdManager::IsAdsRemovePurchased = removed;
        for (AdTypes format : {banner, interstitial, rewarded, app_open, native_banner, native_fullscreen}) {
            EXPECT_EQ(adapter.CanShowAd(format), !removed || format == rewarded) << EnumName(format);
            EXPECT_EQ(adapter.CanLoadAd(format), !removed || format == rewarded) << EnumName(format);
        }
    }
}

// The adapter supports just banners here. An app open callback still reaches the analytics under
// its own format, but no ready ad is recorded.
TEST_F(SdkAdBehavior, AnUnsupportedFormatIsOnlyReported) {
    auto& adapter = Start("{}", banner);
    adapter.OnAppOpenAdLoaded();
    Settle();
    EXPECT_FALSE(adapter.IsAdReady(app_open));
    EXPECT_THAT(Reports().Values("ads", "ad_format"), ElementsAre("app_open"));
}

TEST_F(SdkAdBehavior, ARewardedAdAnswersAtDisplayAndPausesUntilItCloses) {
    auto& adapter = Start();
    // Values other than 1 show that the pause puts back what it found and does not simply reset to
    // full speed and volume.
    Time::SetScale(0.5f);
    Audio::SetListenerVolume(0.25f);
    Manager().ShowRewarded(Answer(), "menu");
    adapter.OnRewardedVideoShowFailed("toys", "expired", "hint");
    Manager().ShowRewarded(Answer(), "menu");
    // A close without an impression counts as an ad never seen, so it answers false just like the
    // failed show before it.
    adapter.OnRewardedVideoClosed("toys", "hint");
    EXPECT_THAT(TakeAnswers(), ElementsAre(false, false));
    EXPECT_FALSE(Paused());

    Manager().ShowRewarded(Answer(), "menu");
    adapter.OnRewardedVideoImpression("toys", "hint");
    EXPECT_THAT(TakeAnswers(), ElementsAre(true));
    EXPECT_TRUE(Paused());
    // A repeated impression must neither answer again nor take a second pause that the single
    // close would leave in place.
    adapter.OnRewardedVideoImpression("toys", "hint");
    adapter.OnRewardedVideoClosed("toys", "hint");
    EXPECT_THAT(TakeAnswers(), IsEmpty());
    EXPECT_EQ(Time::Scale(), 0.5f);
    EXPECT_EQ(Audio::ListenerVolume(), 0.25f);
}

TEST_F(SdkAdBehavior, DestroyingAnAdEndsItsPauseAndAnswersItsCaller) {
    auto& adapter = Start();
    Manager().ShowNativeFullscreen(Answer());
    // The first ad is destroyed before it opened and answers false. The second opened first, so it
    // has already answered true, and destroying it just ends the pause.
    Manager().HideNativeFullscreen();
    Manager().ShowNativeFullscreen(Answer());
    adapter.OnNativeFullscreenAdOpened();
    EXPECT_TRUE(Paused());
    Manager().HideNativeFullscreen();
    EXPECT_THAT(TakeAnswers(), ElementsAre(false, true));
    EXPECT_FALSE(Time::IsHeld() || Audio::IsHeld());

    // The answer destroys the ad while the opening is still being handled. No hold on time may be
    // left over, whichever of the two steps finishes last.
    Manager().ShowNativeFullscreen([](bool) { Manager().HideNativeFullscreen(); });
    adapter.OnNativeFullscreenAdOpened();
    EXPECT_FALSE(Time::IsHeld());
}

// With 2 requests skipped after each native ad, requests 1, 4 and 7 are followed. No interstitial
// is displayed here, so it is requests that count, not displays.
TEST_F(SdkAdBehavior, ANativeAdFollowsEveryThirdInterstitialRequest) {
    auto& adapter = Start(NativeAfterEvery(2));
    std::vector<int> followed;
    for (int request = 1; request <= 8; ++request) {
        Manager().ShowInterstitial("menu");
        if (adapter.TakeCalls().back() == "show native in 2000") followed.push_back(request);
    }
    EXPECT_THAT(followed, ElementsAre(1, 4, 7));
}

TEST_F(SdkAdBehavior, AnInterstitialAnswersOnceWhateverItsNativeAdDoes) {
    auto& adapter = Start(NativeAfterEvery(0));
    const std::map<char, std::function<void()>> steps{
        {'?', [&] { Manager().ShowInterstitial(Answer(), "menu"); }},
        {'I', [&] { adapter.OnInterstitialShowed("toys", "menu"); }},
        {'i', [&] { adapter.OnInterstitialShowFailed("toys", "expired", false, "menu"); }},
        {'N', [&] { adapter.OnNativeFullscreenAdOpened(); }},
        {'n', [&] { adapter.OnAdShowFailed(native_fullscreen, "expired"); }},
    };
    // Capitals are displays and small letters failures. A native ad before the request is somebody else's.
    const std::pair<std::string, bool> cases[] = {{"?IN", true},  {"?NI", true}, {"?nI", true}, {"?Ni", true},
                                                  {"?iN", false}, {"N?I", true}, {"N?i", false}};
    // In "?nI" the native failure leaves the question open and the interstitial then answers true.
    // In "?iN" the interstitial's failure has already answered false, and the later native ad adds
    // nothing.
    for (const auto& [story, expected] : cases) {
        for (char step : story) steps.at(step)();
        EXPECT_THAT(TakeAnswers(), ElementsAre(expected)) << story;
        adapter.OnInterstitialClosed("toys", false, "menu");
        // Closing the interstitial lifts just its own pause, so after "?IN" the game stays paused
        // until the native ad closes too. That second close also clears the state for the next
        // story.
        EXPECT_EQ(Paused(), adapter.IsAdShowed(native_fullscreen)) << story;
        adapter.OnNativeFullscreenAdClosed();
        EXPECT_EQ(Time::Scale(), 1) << story;
    }
}

// Handlers on this event are dropped once called. The failed load releases the first with false,
// the close releases the second with true, and the repeated close finds nobody waiting.
TEST_F(SdkAdBehavior, WaitersForANativeAdAreReleasedOnce) {
    auto& adapter = Start();
    adapter.OnNativeFullscreenCloseOnceEvent.Add(adapter, Answer());
    adapter.OnNativeFullscreenAdLoadFailed("no fill");
    adapter.OnNativeFullscreenCloseOnceEvent.Add(adapter, Answer());
    adapter.OnNativeFullscreenAdClosed();
    adapter.OnNativeFullscreenAdClosed();
    EXPECT_THAT(answers, ElementsAre(false, true));
}

}  // namespace
