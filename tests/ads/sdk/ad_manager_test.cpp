/*
 * These tests cover the way from AdManager::Init() to a working ad layer, and how requests then
 * find an adapter. Adapters are set up first, because startsAtOnce and behaviorFailures are read
 * during the start; Init() then registers them, and the inits counter tells when the manager
 * reports success. Later tests send requests through Manager() and compare the calls noted by each
 * adapter, the answers given and the analytics events written.
 */
#include "ads/sdk/ad_settings.h"
#include "ads/sdk/sdk_ads_test.h"
#include "analytics/sdk_tracking_manager.h"

namespace {

using SdkAdManager = SdkAdsTest;

TEST_F(SdkAdManager, IsInitialisedOnceEveryAdapterHasStartedAndHasItsBehaviours) {
    auto& primary = Adapter(admob);
    auto& slow = Adapter(ironSource);
    auto& twin = Adapter(admob);
    slow.startsAtOnce = false;
    std::string order;
    slow.WaitInitAndCall([&] { order += 'a'; });
    slow.WaitInitAndCall([&] { order += 'b'; });
    // The twin has the same network as the primary, so it is refused with an error and does not
    // take part in the wait.
    Init(primary, {&slow, &twin});
    EXPECT_EQ(inits, 0) << "the primary has started, but the others were not yet registered";
    EXPECT_EQ(Logged(Log::Level::Error, "Secondary adapter already exists"), 1);

    // Five seconds are too few for the manager to give up on the slow adapter. The primary has
    // been preloaded meanwhile, and its behaviours already allowed loading at that moment.
    RunSeconds(5);
    EXPECT_EQ(inits, 0);
    EXPECT_THAT(primary.couldLoadAtPreload, ElementsAre(true));
    slow.FinishStart(true);
    EXPECT_EQ(inits, 1);
    // Callbacks given before the start are kept and run in order; one given afterwards runs at
    // once, which makes "abc".
    slow.WaitInitAndCall([&] { order += 'c'; });
    EXPECT_EQ(order, "abc");

    // A second Init() is just logged. The 25 seconds outlast the limit for slow adapters, so a
    // leftover wait that reported success again would show up in inits.
    Manager().Init(primary);
    RunSeconds(25);
    EXPECT_EQ(inits, 1);
    EXPECT_EQ(Logged(Log::Level::Error, "AdsManager already initialized"), 1);
}

TEST_F(SdkAdManager, GivesUpOnAnAdapterAfterTwentyRealSeconds) {
    auto& adapter = Adapter(admob);
    adapter.startsAtOnce = false;
    // The first attempt to build the behaviours throws and is logged. The next one succeeds, which
    // is why rewarded ads can be loaded at the end.
    adapter.behaviorFailures = 1;
    const Hold frozen = Time::Freeze();
    Init(adapter);
    // A failed start does not end the wait. The manager goes on without this adapter only when the
    // limit has passed, between 20 and 21 seconds, though game time is frozen.
    adapter.FinishStart(false);
    RunSeconds(20);
    EXPECT_EQ(inits, 0);
    RunSeconds(1);
    EXPECT_EQ(inits, 1);
    EXPECT_EQ(Logged(Log::Level::Error, "Failed to load AdsConfig: broken"), 1);
    EXPECT_TRUE(adapter.CanLoadAd(rewarded));
}

TEST_F(SdkAdManager, NeverStartsWhenTheBehavioursCannotBeBuilt) {
    // Both attempts to build the behaviours throw, and the second exception is not caught by the
    // ad layer. The fixture is told to expect one, and neither the preload nor the success event
    // follows.
    expectedExceptions = 1;
    auto& adapter = Adapter(admob);
    adapter.behaviorFailures = 2;
    Init(adapter);
    RunSeconds(25);
    EXPECT_EQ(inits, 0);
    EXPECT_THAT(adapter.couldLoadAtPreload, IsEmpty());
}

TEST_F(SdkAdManager, HandsTheBuildsSettingsToTheAdapters) {
    // This is a copy, so clearing it and running FirstSetup() on it below does not touch the
    // settings the adapter holds.
    auto settings = Start().AdSettings->Settings;
    EXPECT_EQ(settings.AdmobSettings.Banners.at(0).Position, AdPosition::Bottom);
    EXPECT_FALSE(settings.AdmobSettings.IsSupported(banner | collapsible));

    settings = {};
    settings.LevelPlaySettings.AppKey = "set up";
    settings.AdmobSettings.FirstSetup();
    settings.LevelPlaySettings.FirstSetup();
    EXPECT_EQ(static_cast<int>(settings.AdmobSettings.AdTypes), 253);
    EXPECT_EQ(settings.LevelPlaySettings.AdTypes, all);
}

// The second argument of FindAdapter() says whether to remember the choice. With false the lookup
// leaves no current adapter behind; with true the secondary keeps the banner even after a primary
// that supports it arrives, until ClearCaches().
TEST_F(SdkAdManager, TheRegistryRemembersAChoiceUntilItIsClearedOrTheAdapterGoes) {
    Managers::AdapterManager registry;
    auto& secondary = Adapter(ironSource, banner | interstitial);
    auto& primary = Adapter(admob, banner | rewarded);
    registry.AddSecondaryAdapter(secondary);
    EXPECT_EQ(registry.FindAdapter(banner, false), &secondary);
    EXPECT_FALSE(registry.GetCurrentAdapter(banner));
    registry.FindAdapter(banner, true);
    registry.SetPrimaryAdapter(primary);
    EXPECT_EQ(registry.FindAdapter(banner, true), &secondary);
    registry.ClearCaches();
    EXPECT_EQ(registry.FindAdapter(banner, true), &primary);
    // One adapter must support all the formats asked for. The secondary lacks rewarded and the
    // primary lacks interstitial, so neither fits.
    EXPECT_FALSE(registry.FindAdapter(interstitial | rewarded, true));
    EXPECT_EQ(registry.GetAdapterTimeout(ironSource), 30);
    EXPECT_EQ(registry.GetAdapterTimeout(admob), 15);

    // The remembered primary is gone after these frames. A lookup by format falls back to the
    // secondary, while a lookup by network throws.
    primary.GetObject().Destroy();
    RunFrames();
    EXPECT_EQ(registry.FindAdapter(banner, true), &secondary);
    EXPECT_THROW(registry.GetAdapter(admob), std::logic_error);
}

TEST_F(SdkAdManager, SendsEachRequestToAnAdapterThatSupportsIt) {
    auto& primary = Adapter(admob, banner | app_open);
    auto& secondary = Adapter(ironSource);
    Init(primary, {&secondary});
    RunSeconds(1);
    // Both adapters support app open ads, but only the secondary has one loaded, so ShowAppOpen()
    // goes there.
    primary.OnAppOpenAdLoadFailed("no fill");
    secondary.OnAppOpenAdLoaded();

    Manager().ShowBanner(AdPosition::Top, false);
    Manager().ShowBanner(ironSource, AdPosition::Center, false, "menu");
    Manager().HideBanner(AdPosition::Top);
    Manager().DestroyBanner();
    Manager().ShowInterstitial("menu");
    Manager().ShowNativeFullscreen(nullptr);
    Manager().ShowAppOpen();
    // A native banner coming up takes the ordinary banner down, which is the hide after "show app
    // open" in the secondary's list.
    secondary.OnNativeBannerShowed();
    EXPECT_THAT(primary.TakeCalls(), ElementsAre("show banner Top", "hide banner Bottom",
                                                 "destroy banner Bottom", "hide banner Bottom"));
    EXPECT_THAT(secondary.TakeCalls(),
                ElementsAre("show banner Center", "hide banner Bottom", "show interstitial",
                            "show native in 2000", "show app open", "hide banner Bottom"));
    // Naming a network that was never registered throws; the request is not passed to another
    // adapter.
    EXPECT_THROW(Manager().ShowRewarded(pubscale, Answer(), "menu"), std::logic_error);
}

TEST_F(SdkAdManager, AnswersWithoutAnAdapterAndWhenAdsAreRemoved) {
    const auto askForEverything = [this] {
        Manager().ShowInterstitial(Answer(), "menu");
        Manager().ShowNativeFullscreen(Answer());
        Manager().ShowRewarded(Answer(), "menu");
        Manager().ShowBanner(AdPosition::Bottom, false);
        Manager().LoadNativeBanner();
        Manager().ShowNativeBanner(true, true, true);
        Manager().ExpandNativeBanner();
        Manager().HideNativeBanner();
    };
    int nativeFailures = 0;
    Manager().OnNativeBannerShowFailedEvent.Add(Manager(), [&] { ++nativeFailures; });
    askForEverything();
    // Without an adapter the three full screen requests answer false at once, and the native
    // banner request raises its failure event.
    EXPECT_THAT(TakeAnswers(), ElementsAre(false, false, false));
    EXPECT_EQ(nativeFailures, 1);

    auto& adapter = Start();
    AdManager::IsAdsRemovePurchased = true;
    askForEverything();
    // With ads removed, the interstitial and the native ad answer true without being shown, so the
    // caller carries on. The rewarded request still reaches the adapter and stays unanswered,
    // because no display follows. Hiding a native banner is passed on as well.
    EXPECT_THAT(TakeAnswers(), ElementsAre(true, true));
    EXPECT_THAT(adapter.TakeCalls(), ElementsAre("show rewarded", "hide native banner"));
}

TEST_F(SdkAdManager, ReportsEveryStepAndThePayment) {
    using VantrelSDK::Runtime::Analytics::TrackingManager;
    auto& adapter = Start();
    TrackingManager::SetLevel(4);
    TrackingManager::SetPlayMode("mix");
    TrackingManager::SetButtonName("btnHint");
    TrackingManager::SetLocation("quiz");
    // This brings the clock to 12.9 seconds. The event carries 12, so the time is cut to whole
    // seconds, not rounded.
    RunSeconds(12.9 - Time::UnscaledNow());
    adapter.OnRewardedVideoLoaded("toys");
    Manager().ShowRewarded(nullptr, "menu");
    adapter.OnRewardedVideoImpression("toys", "hint");
    adapter.OnRewardedVideoPaid(0.25, "EUR", "toys", "unit");
    adapter.OnRewarded("toys", "hint");
    adapter.OnRewardedVideoClosed("toys", "hint");
    Settle();

    const Reports reports;
    // The payment adds no ad_state and goes to its own revenue event. Closing the ad asks for the
    // next load by itself.
    ASSERT_THAT(reports.Values("ads", "ad_state"),
                ElementsAre("Loaded", "RequestShow", "ShowSuccess", "Completed", "Close", "RequestLoad"));
    EXPECT_EQ(reports.Events("ads")[2], Json::Parse(R"({"play_mode": "mix", "ad_format": "rewarded",
        "level": 4, "ad_network": "toys", "ad_state": "ShowSuccess", "ad_button": "btnHint",
        "location": "quiz", "mediation": "admob", "time_event": 12, "placement": "hint"})"));
    const Json revenue = reports.Events("ad_revenue_sdk").at(0);
    EXPECT_EQ(revenue.At("value").AsDouble(), 0.25);
    EXPECT_EQ(revenue.At("currency").AsString(), "EUR");
    EXPECT_EQ(revenue.At("ad_network").AsString(), "toys");
}

}  // namespace
