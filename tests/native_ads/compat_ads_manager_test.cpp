/*
 * Drives one ads manager through simulated ad results and game time, and checks what it loads,
 * shows and reports. The ids a, b and c go to the banner and f and g to the full-screen ad, so a
 * Timeline tells which kind was loaded and in which second. A load's outcome follows the Ads
 * setting at the moment it starts, so tests switch the setting between calls to make one load fail
 * and the next succeed.
 */
#include "native_ads/controllers/compat_ads_manager.h"

#include "native_ads/native_ads_test.h"

namespace {

using testing::ElementsAre;

class CompatAds : public NativeAdsTest {
protected:
    // The base goes first: it provides the listening host as the Java bridge and sets the moment
    // that Timeline counts from, before the manager can make a call.
    void SetUp() override {
        NativeAdsTest::SetUp();
        manager = SpawnWith<CompatAdsManager>();
        manager->SetNativeBannerIds({"a", "b", "c"});
        manager->SetFullScreenIds({"f", "g"});
        manager->OnNativeBannerLoadedFailed = [this](int count, bool, auto) { failures.push_back(count); };
    }

    // Answers are kept in order and compared as a whole list, so one that comes twice or not at
    // all fails the test.
    Callback<bool> Answer() {
        return [this](bool closed) { answers.push_back(closed); };
    }

    Ref<CompatAdsManager> manager;
    std::vector<int> failures;
    std::vector<bool> answers;
};

// The switch is off at every start, as after an app start, until the manager's first frame.
TEST_F(CompatAds, ReportsComeToTheMainThreadFromTheManagersFirstFrame) {
    // The fixture has already set the switch, so it takes a restart to see its starting value.
    Restart();
    EXPECT_FALSE(NativeMobileAds::RaiseAdEventsOnMainThread);
    SpawnWith<CompatAdsManager>();
    EXPECT_FALSE(NativeMobileAds::RaiseAdEventsOnMainThread);
    RunFrames(1);
    EXPECT_TRUE(NativeMobileAds::RaiseAdEventsOnMainThread);
}

TEST_F(CompatAds, TheBannerShowsOnLoadCollapsesAndReports) {
    std::string heard;
    manager->OnNativeBannerShow = [&] { heard += "show "; };
    manager->OnNativeBannerHide = [&] { heard += "hide "; };
    manager->OnNativeBannerPaid = [&](const AdValue&) {
        heard += "paid ";
        // The handler removes itself during its own call, which the manager must survive; payments
        // after the first then add nothing to the text.
        manager->OnNativeBannerPaid = nullptr;
    };
    manager->ShowNativeBanner(true, [&] { heard += "shown "; });
    // The expanded banner folds by itself about five seconds after the show: still open at 4.9,
    // folded at 5.2.
    RunSeconds(4.9);
    EXPECT_TRUE(Active("TestAdExpanded"));
    RunSeconds(0.3);
    EXPECT_TRUE(Active("TestAdCollapsed"));

    // This expands a banner that is already up, so neither a second "show" nor a second "shown" is
    // heard.
    manager->ShowNativeBanner(true);
    Settle();
    Tap("btnCollapseAd");
    EXPECT_TRUE(manager->IsNativeBannerShowing());
    EXPECT_FALSE(manager->IsShowExpanded());
    manager->HideNativeBanner();
    Settle();
    EXPECT_FALSE(Active("TestAdNativeBanner"));
    EXPECT_EQ(heard, "shown show paid hide ");
}

TEST_F(CompatAds, RefreshesRotateInsideTheListAndCanBeSwitchedOff) {
    manager->ShowNativeBanner();
    RunSeconds(11);
    // The next position would be the third, which the new list lacks, so the refresh at second 20
    // starts over with x. The interval becomes zero at second 31, after y's refresh, and the last
    // 20 seconds bring none.
    manager->SetNativeBannerIds({"x", "y"});
    RunSeconds(20);
    manager->SetNativeBannerTimeInterval(0);
    RunSeconds(20);
    EXPECT_EQ(Timeline("refreshAd"), "b@10 x@20 y@30 ");
}

TEST_F(CompatAds, ASecondLoadTakesTheShownBannersPlace) {
    manager->ShowNativeBanner(true);
    Settle();
    host->proxy.Call("onNativeAdLoaded");
    Settle();
    EXPECT_TRUE(manager->IsShowExpanded());
    manager->LoadNativeBanner(true);
    Settle();
    EXPECT_TRUE(manager->IsShowExpanded());
    EXPECT_EQ(AllActive("TestAdNativeBanner").size(), 1u);
}

// One retry is held at a time: a banner retry stops it, a pending full-screen retry included.
TEST_F(CompatAds, ABannerRetryStopsTheFullScreenRetryThatWasHeld) {
    Settings().ads = Ads::NoFill;
    manager->UseHighFloorBanner();
    manager->UseHighFloorFullscreen();
    manager->LoadNativeFullscreen();
    manager->LoadNativeBanner(false);
    // The full-screen load fails first, so its retry is the one held when the banner fails. The
    // banner's waits of 2, 4, 6 and 8 seconds then give loads at 2, 6, 12 and 20.
    RunSeconds(60);
    EXPECT_EQ(Timeline("loadAd"), "g@0 a@0 b@2 b@6 b@12 b@20 ");
    EXPECT_THAT(failures, ElementsAre(0, 1, 2, 3, 4));
}

// It takes the banner's place as the one held and lets that run on; the banner's next retry stops it.
TEST_F(CompatAds, AFullScreenRetryStopsNothing) {
    Settings().ads = Ads::NoFill;
    manager->LoadNativeBanner(false);
    RunSeconds(1);
    // This fails at second 1, so its retry would come at 3. The banner's retry fails at 2 and
    // stops it while arranging its own next one, so the timeline has no second f.
    manager->LoadNativeFullscreen();
    RunSeconds(60);
    EXPECT_EQ(Timeline("loadAd"), "a@0 f@1 a@2 a@6 a@12 a@20 ");
}

// Each failed client may still report a later load, but only the latest of each kind is worth hearing.
TEST_F(CompatAds, OnlyTheLatestFailedClientOfEachKindIsKeptAndOnlyWhileTheManagerIs) {
    Settings().ads = Ads::NoFill;
    for (int round = 0; round < 8; ++round) {
        manager->LoadNativeFullscreen();
        manager->ShowNativeBanner();
        RunSeconds(30);
    }
    // Each round makes one full-screen load and five banner loads, the first and its four retries:
    // 8 x 6 = 48.
    EXPECT_EQ(ArgsOf("loadAd").size(), 48u);
    EXPECT_EQ(AdLoad::KeptCount(), 2u);

    bool loaded = false;
    manager->OnNativeBannerLoaded = [&] { loaded = true; };
    // The ad made last was the banner's final retry, so this is a late load of the kept banner
    // client. Its success releases that client and leaves the full-screen one.
    host->proxy.Call("onNativeAdLoaded");
    Settle();
    EXPECT_TRUE(loaded);
    EXPECT_EQ(AdLoad::KeptCount(), 1u);
    manager->GetObject().Destroy();
    Settle();
    EXPECT_EQ(AdLoad::KeptCount(), 0u);
}

TEST_F(CompatAds, TheTwoIdBannerRetriesThriceAndAHideDropsItsPendingShow) {
    Settings().ads = Ads::NoFill;
    manager->UseNativeBannerMultiIds(true);
    manager->ShowNativeBanner();
    RunSeconds(60);
    EXPECT_EQ(Timeline("loadAds"), "a@0 a@2 a@6 a@12 ");
    EXPECT_THAT(failures, ElementsAre(1, 2, 3, 4));

    Settings().ads = Ads::Fill;
    manager->ShowNativeBanner();
    // The hide comes before any frame has run, so the load still completes and leaves the banner
    // ready, but nothing opens it.
    manager->HideNativeBanner();
    Settle();
    EXPECT_TRUE(manager->IsNativeBannerReady());
    EXPECT_FALSE(manager->IsNativeBannerShowing());

    std::string refreshed;
    manager->OnNativeBannerRefreshed = [&](const std::string& id) { refreshed += id; };
    manager->ShowNativeBanner(true);
    RunSeconds(21);
    EXPECT_TRUE(manager->IsNativeBannerExpanded());
    EXPECT_EQ(refreshed, "ba");
}

TEST_F(CompatAds, ALoadThatThrowsIsAFailedLoad) {
    host->failing = {"loadAd"};
    manager->ShowNativeBanner();
    manager->ShowNativeFullScreen(Answer());
    // No frame has run since the calls, so the failure and the answer must both come from within
    // them.
    EXPECT_THAT(failures, ElementsAre(0));
    EXPECT_THAT(answers, ElementsAre(false));

    host->failing.clear();
    manager->ShowNativeFullScreen(Answer());
    // Three seconds take in the banner's retry at second 2, which still honours the first show
    // request. The full-screen request was answered, so it had to be made again.
    RunSeconds(3);
    EXPECT_TRUE(manager->IsNativeBannerShowing());
    EXPECT_TRUE(manager->IsNativeFullscreenShowing());
}

TEST_F(CompatAds, TheFullScreenAdOpensLateAnswersEveryoneAndReloads) {
    manager->LoadNativeFullscreen();
    Settle();
    manager->ShowNativeFullScreen(1000, Answer());
    manager->ShowNativeFullScreen(1000, Answer());
    manager->StartNativeFullscreenCountdown();
    // The delay is in milliseconds: at 0.9 seconds the ad is not yet open. Both requests wait for
    // the same ad, and its one close answers both.
    RunSeconds(0.9);
    EXPECT_FALSE(manager->IsNativeFullscreenShowing());
    RunSeconds(2.2);
    Tap("btnCloseAd");
    RunSeconds(5);
    EXPECT_FALSE(manager->IsNativeFullscreenShowing());
    EXPECT_THAT(answers, ElementsAre(true, true));

    Settings().ads = Ads::ShowFails;
    manager->ShowNativeFullScreen(Answer());
    Settle();
    EXPECT_THAT(answers, ElementsAre(true, true, false));
    // The reload follows the close at about second 3.1. The failed show comes five seconds later
    // and also sets off a reload.
    EXPECT_EQ(Timeline("loadAd"), "f@0 g@3 f@8 ");
}

// It would open after the moment it was wanted for, such as the interstitial that it was to follow.
TEST_F(CompatAds, ARequestThatMeetsTheReloadIsAnsweredNoAndOpensNothingLater) {
    Settings().adAutoCloseSeconds = 0.5f;
    manager->OnNativeFullscreenHide = [this] { manager->ShowNativeFullScreen(1000, Answer()); };
    manager->ShowNativeFullScreen(Answer());
    RunSeconds(1);
    // The hide is reported before the first request is answered, so the refusal of the request
    // made inside it comes first in the list.
    EXPECT_THAT(answers, ElementsAre(false, true));
    RunSeconds(5);
    EXPECT_FALSE(Active("TestAdNativeFullScreen"));
    EXPECT_THAT(answers, ElementsAre(false, true));
    EXPECT_EQ(Timeline("loadAd"), "f@0 g@0 ");
}

TEST_F(CompatAds, ARetryNeverOpensTheAdAfterTheAnswerWasNo) {
    Settings().ads = Ads::NoFill;
    manager->ShowNativeFullScreen(1000, Answer());
    // The first load has already failed by now; only its retry at second 2 finds an ad.
    Settings().ads = Ads::Fill;
    RunSeconds(10);
    EXPECT_EQ(Timeline("loadAd"), "f@0 f@2 ");
    EXPECT_FALSE(manager->IsNativeFullscreenShowing());
    EXPECT_THAT(answers, ElementsAre(false));
}

TEST_F(CompatAds, ASuccessCancelsTheRetrySoThatTheCloseIsHeard) {
    Settings().ads = Ads::NoFill;
    manager->LoadNativeFullscreen();
    manager->LoadNativeBanner(false);
    Settle();
    Settings().ads = Ads::Fill;
    manager->ShowNativeFullScreen(Answer());
    manager->ShowNativeBanner();
    RunSeconds(5);
    EXPECT_EQ(Timeline("loadAd"), "f@0 a@0 g@0 b@0 ");
    Tap("btnCloseAd");
    EXPECT_THAT(answers, ElementsAre(true));
}

// With no banner retry to stop it, the full-screen retry would load a second ad over the one that came.
TEST_F(CompatAds, AFullScreenSuccessCancelsItsOwnRetry) {
    Settings().ads = Ads::NoFill;
    manager->LoadNativeFullscreen();
    Settle();
    Settings().ads = Ads::Fill;
    manager->LoadNativeFullscreen();
    RunSeconds(5);
    EXPECT_EQ(Timeline("loadAd"), "f@0 g@0 ");
}

TEST_F(CompatAds, AShowLoadsAgainAfterTheReloadHasFailedForGood) {
    Settings().adAutoCloseSeconds = 0.5f;
    manager->ShowNativeFullScreen(Answer());
    Settings().ads = Ads::NoFill;
    RunSeconds(60);
    Settings().ads = Ads::Fill;
    manager->ShowNativeFullScreen(1000, Answer());
    // The one-second delay and the half second until the ad closes itself fit into these two
    // seconds.
    RunSeconds(2);
    EXPECT_THAT(answers, ElementsAre(true, true));
}

TEST_F(CompatAds, DestroyingTheOldAdStartsNoSecondLoadBesideARetry) {
    Settings().adAutoCloseSeconds = 0.5f;
    manager->ShowNativeFullScreen(Answer());
    Settings().ads = Ads::NoFill;
    ASSERT_TRUE(RunUntil([&] { return ArgsOf("loadAd").size() == 2; }));
    Settings().ads = Ads::Fill;
    // This stops as the retry's load begins, so the destroy and the new request both fall while
    // that load is under way.
    ASSERT_TRUE(RunUntil([&] { return ArgsOf("loadAd").size() == 3; }));
    manager->DestroyNativeFullScreen();
    manager->ShowNativeFullScreen(Answer());
    RunSeconds(2);
    EXPECT_THAT(answers, ElementsAre(true, true));
}

TEST_F(CompatAds, ARequestThatCanNeverCloseIsAnsweredNo) {
    manager->ShowNativeFullScreen(Answer());
    Settle();
    manager->DestroyNativeFullScreen();
    EXPECT_FALSE(Active("TestAdNativeFullScreen"));
    manager->SetFullScreenIds({});
    manager->ShowNativeFullScreen(1000, Answer());
    // The first false comes from destroying an open ad, the second at once from a request with no
    // ids to load.
    EXPECT_THAT(answers, ElementsAre(false, false));
}

}  // namespace
