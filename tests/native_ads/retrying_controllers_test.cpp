/*
 * Tests the full-screen, banner and two-id banner controllers directly, without the manager: how
 * they pick ids, retry, and answer a show. Each test spawns its own controller and gives it ids
 * through Init, since a load without them is only logged.
 */
#include "native_ads/controllers/native_banner_controller.h"
#include "native_ads/controllers/native_fullscreen_controller.h"
#include "native_ads/controllers/native_multi_id_banner_controller.h"
#include "native_ads/native_ads_test.h"

namespace {

using testing::ElementsAre;
using VSDK::Extensions::NativeAds::Controllers::NativeMultiIdBannerController;
using VSDK::Mediation::NativeAds::Controllers::NativeBannerController;

using RetryingControllers = NativeAdsTest;

TEST_F(RetryingControllers, AFailingLoadRotatesAndIsReportedOnceAtTheEnd) {
    Settings().ads = Ads::NoFill;
    auto& controller = SpawnWith<NativeFullscreenController>();
    std::vector<std::string> failures;
    controller.OnNativeAdLoadFailed = [&](const std::string& text) { failures.push_back(text); };
    controller.Load();
    EXPECT_EQ(Logged("AdUnitIds is not set"), 1);
    controller.Init({"a", "b", "c"});
    controller.Load();
    // The second call meets a load under way and adds none, so a@0 appears once. Waits of 1, 3 and
    // 5 seconds give the retries at 1, 4 and 9, and only the last failure is reported.
    controller.Load();
    RunSeconds(30);
    EXPECT_EQ(Timeline("loadAd"), "a@0 b@1 c@4 a@9 ");
    EXPECT_THAT(failures, ElementsAre("Test ads 3: No fill."));
}

TEST_F(RetryingControllers, AShowIsAnsweredOnceEvenIfANewAdLoadsMeanwhile) {
    Settings().adAutoCloseSeconds = 1;
    auto& controller = SpawnWith<NativeFullscreenController>();
    std::vector<bool> answers;
    const auto show = [&] { controller.Show([&](bool closed) { answers.push_back(closed); }); };
    controller.Init({"a"});
    controller.Load();
    Settle();
    show();
    // Loads the next ad while the first is open. The first close must still reach its own request,
    // and the new ad serves the second show.
    controller.Load();
    RunSeconds(2);
    Settings().ads = Ads::ShowFails;
    show();
    Settle();
    EXPECT_THAT(answers, ElementsAre(true, false));
}

TEST_F(RetryingControllers, TheBannerLoadsSideBySideWithinItsIdsAndShowsOnLoad) {
    auto& controller = SpawnWith<NativeBannerController>();
    controller.Init({}, {"a", "b", "c"});
    controller.Load();
    controller.Load();
    Settle();
    controller.SetAdUnitIds({"x"});
    // Two loads have moved past a and b, but the new list has one entry, so the position must come
    // back inside it.
    controller.Load();
    EXPECT_EQ(Timeline("loadAd"), "a@0 b@0 x@0 ");

    auto& other = SpawnWith<NativeBannerController>();
    other.Init({}, {"a"});
    // No load was asked for: the show starts one itself and opens the banner, expanded, when it
    // arrives.
    other.Show(true);
    Settle();
    EXPECT_TRUE(Active("TestAdExpanded"));
}

TEST_F(RetryingControllers, TheTwoIdBannerNeedsBothIds) {
    auto& controller = SpawnWith<NativeMultiIdBannerController>();
    controller.Init({}, "a", "");
    controller.Load();
    EXPECT_EQ(Logged("AdUnitId1 or AdUnitId2 is not set"), 1);
    controller.Init({}, "a", "b");
    controller.Show();
    Settle();
    EXPECT_TRUE(Active("TestAdNativeBanner"));
    controller.Destroy();
    // No frame runs after the destroy, so the banner must be gone as soon as the call returns.
    EXPECT_FALSE(Active("TestAdNativeBanner"));
}

}  // namespace
