/*
 * Checks what the local test ads report and show for each mode and format. The ad callbacks append
 * one word each to a single string, so a test compares the whole order of events with one
 * sentence. Ads answer later than the request, so the tests let the engine settle or run for some
 * seconds before they read that string. What was heard adds up across ads until a test clears it.
 */
#include "services/local/test_ads/test_ad.h"

#include <set>

#include "engine/platform/device.h"
#include "engine/routine/time.h"
#include "engine/ui/pointer.h"
#include "support/test_ad_fixture.h"

namespace {

class TestAds : public TestAdFixture {
protected:
    // The callbacks hold the fixture and not the ad, so an ad made here must not outlive the test.
    std::unique_ptr<TestAd> Make(TestAdFormat format) {
        auto ad = std::make_unique<TestAd>(format, "Any");
        ad->onOpened = [this] { heard += "opened "; };
        ad->onPaid = [this](const AdValue&) { heard += "paid "; };
        ad->onRewarded = [this] { heard += "rewarded "; };
        ad->onClosed = [this] { heard += "closed "; };
        ad->onShowFailed = [this](const AdError&) { heard += "failed "; };
        ad->onClicked = [this] { heard += "clicked "; };
        return ad;
    }

    std::unique_ptr<TestAd> Shown(TestAdFormat format) {
        auto ad = Make(format);
        ad->Load(nullptr);
        Settle();
        ad->Show();
        Settle();
        return ad;
    }

    // What a rewarded ad that closes by itself reports from load to close.
    std::string Story() {
        // Even at a tenth of a second, far below the three seconds of watching, a close of its own
        // still brings the reward in Fill mode.
        Settings().adAutoCloseSeconds = 0.1f;
        heard.clear();
        const auto ad = Make(TestAdFormat::Rewarded);
        ad->Load([&](const std::optional<LoadAdError>& error) {
            // An error message gets no trailing space and ends the story: after NoFill the whole
            // of it is "No fill."
            heard += error ? error->GetMessage() : "loaded ";
            if (error) return;
            ad->Show();
            EXPECT_EQ(heard, "loaded ") << "answered inside the request";
        });
        EXPECT_EQ(heard, "") << "answered inside the request";
        RunSeconds(3);
        return heard;
    }

    std::string heard;
};

TEST_F(TestAds, EachModeTellsItsStoryWhileTheGameIsFrozen) {
    // Held for the whole test, so load, show and close must all advance without game time.
    const Hold frozen = Time::Freeze();
    for (const auto& [mode, story] : {std::pair{Ads::Fill, "loaded opened paid rewarded closed "},
                                      {Ads::NoFill, "No fill."},
                                      {Ads::ShowFails, "loaded failed "},
                                      {Ads::NoReward, "loaded opened paid closed "}}) {
        Settings().ads = mode;
        EXPECT_EQ(Story(), story);
    }
    // The mode is still NoReward from the last turn of the loop, and the missing network outranks
    // it.
    Device::SetNetworkReachable(false);
    EXPECT_EQ(Story(), "Network error.");
}

TEST_F(TestAds, ChaosMixesTheFourStoriesAndRepeatsWithTheSeed) {
    const auto run = [this] {
        // The relaunch starts the random choices over, which the comparison of the two runs rests
        // on. The mode is set after it.
        Relaunch();
        Settings().ads = Ads::Chaos;
        std::vector<std::string> stories;
        for (int i = 0; i < 40; ++i) stories.push_back(Story());
        return stories;
    };
    const auto stories = run();
    EXPECT_EQ(std::set(stories.begin(), stories.end()).size(), 4u);
    EXPECT_EQ(run(), stories);
}

TEST_F(TestAds, TheRewardTakesThreeSecondsOfWatching) {
    for (const auto& [seconds, story] :
         {std::pair{2.5, "opened paid closed "}, {3., "opened paid rewarded closed "}}) {
        heard.clear();
        const auto ad = Shown(TestAdFormat::Rewarded);
        RunSeconds(seconds);
        // Both 2.5 and 3 are exact as doubles, so comparing with == is sound here.
        EXPECT_EQ(Active("TestAdWatched") != nullptr, seconds == 3);
        Tap("btnCloseAd");
        RunSeconds(2);
        EXPECT_EQ(heard, story);
        EXPECT_FALSE(ad->IsLoaded());
    }
}

TEST_F(TestAds, FullScreenCardsBlockInputAndCloseOneByOne) {
    const auto interstitial = Shown(TestAdFormat::Interstitial);
    const auto native = Shown(TestAdFormat::NativeFullScreen);
    // These ten seconds pass while the interstitial covers the native ad, and count nothing
    // towards the native ad's countdown.
    RunSeconds(10);
    EXPECT_TRUE(Pointer::Raycast({5, 5})->IsWithin(*Active("TestAdInterstitial")));

    const auto back = [this] {
        Input::Back();
        Settle();
    };
    back();
    EXPECT_FALSE(interstitial->IsShowing());
    back();
    EXPECT_TRUE(native->IsShowing()) << "its countdown has only just begun";
    RunSeconds(4);
    back();
    EXPECT_FALSE(native->IsShowing()) << "it can be closed even if nobody starts its countdown";
    EXPECT_FALSE(Pointer::Raycast({5, 5}));
}

TEST_F(TestAds, ABannerAppearsOnceLoadedAndPaysOncePerLoad) {
    const auto banner = Make(TestAdFormat::Banner);
    banner->Show();
    banner->Load(nullptr);
    Settle();
    EXPECT_EQ(Active("TestAdBanner")->GetTransform().WorldRect(), (Rect{{0, 0}, {1080, 150}}));
    Tap("btnAdAction");
    banner->Hide();
    banner->Show();
    banner->Load(nullptr);
    Settle();
    // The first load gives "opened paid", the tap "clicked", Hide "closed" and Show "opened". The
    // last "paid" belongs to the second load, since showing again does not pay.
    EXPECT_EQ(heard, "opened paid clicked closed opened paid ");
}

TEST_F(TestAds, AnAdMayBeDestroyedInsideItsOwnReport) {
    auto ad = Make(TestAdFormat::Interstitial);
    // This replaces the callback that would add "opened". The ad dies while its own callback runs,
    // and the empty string at the end proves that no "paid" or "closed" follows.
    ad->onOpened = [&] { ad = nullptr; };
    ad->Load([&](const auto&) { ad->Show(); });
    Settle();
    EXPECT_FALSE(ad);
    EXPECT_FALSE(Active("TestAdInterstitial"));
    EXPECT_EQ(heard, "");
}

}  // namespace
