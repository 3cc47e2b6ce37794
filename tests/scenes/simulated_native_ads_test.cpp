/*
 * Shows native banner and immersive ads with the simulated ad client that the editor option
 * selects. The templates are registered by name first; then a manager or controller gets its unit
 * ids, loads and refreshes on its own timer. The tests read the visible rectangles and the log to
 * follow loads and refreshes.
 */
#include "engine/ui/node.h"
#include "native_ads/controllers/compat_ads_manager.h"
#include "native_ads/controllers/native_immersive_controller.h"
#include "native_ads/controllers/native_immersive_view.h"
#include "native_ads/simulated/fake_ad_control.h"
#include "scenes/ads/native_ad_templates.h"
#include "support/test_ad_fixture.h"

namespace {

class SimulatedNativeAds : public TestAdFixture {
protected:
    // Must be set before the engine starts, hence in the constructor.
    SimulatedNativeAds() { options.editor = true; }
};

TEST_F(SimulatedNativeAds, TheBannerStaysUpThroughRefreshesAndLeavesNoViewBehind) {
    RegisterNativeAdTemplates();
    auto& manager = SpawnWith<CompatAdsManager>();
    manager.SetNativeBannerIds({"a", "b"});
    manager.LoadNativeBanner(false);
    RunSeconds(11);
    EXPECT_FALSE(Active("collapsedUI")) << "nobody has asked to see it";

    manager.ShowNativeBanner(true);
    // Asking for the expanded form shows the tall panel, 640 high; after the 25 seconds below it
    // has shrunk to the strip of 150.
    EXPECT_EQ(Active("expandedUI")->GetTransform().WorldRect(), (Rect{{0, 0}, {1080, 640}}));
    RunSeconds(25);
    EXPECT_EQ(Logged("LoadAd "), 4);
    // Each refresh has to remove the view it replaces, or several banners would lie on top of each
    // other.
    EXPECT_EQ(AllActive("NativeBanner").size(), 1u);
    EXPECT_EQ(Active("collapsedUI")->GetTransform().WorldRect(), (Rect{{0, 0}, {1080, 150}}));
}

TEST_F(SimulatedNativeAds, TheImmersiveAdCoversItsViewAndRefreshesOnlyWhileShown) {
    RegisterNativeAdTemplates();
    auto& controller = *NativeImmersiveController::Instance();
    // Set before the view exists, so the first wait already uses the short interval.
    controller.RefreshInterval = 2;
    controller.SetAdUnitIds({"app/units/third"});
    auto& view = ui::Node(Spawn())
                     .AddCanvas("canvas")
                     .AddChild("view")
                     .Size(800, 300)
                     .At(40, -300)
                     .Add<NativeImmersiveView>();
    view.layout = "small";
    // With an interval of 2, the refreshes fall at about 2 and 4 seconds, so two have happened by
    // now.
    RunSeconds(4.5);
    EXPECT_EQ(Active("adRect")->GetTransform().WorldRect(), view.GetTransform().WorldRect());
    // The text begins with the view's layout and the last part of the unit id "app/units/third".
    EXPECT_THAT(Scenes::Find<FakeAdControl>()->mainContent->Text(), testing::StartsWith("small-third\n4."));

    view.Hide();
    RunSeconds(5);
    EXPECT_FALSE(Active("adRect"));
    // Still two: the five hidden seconds would have had room for two more.
    EXPECT_EQ(Logged("Setting refresh content"), 2);
}

TEST_F(SimulatedNativeAds, AMissingTemplateIsAFailedLoad) {
    int failures = 0;
    auto& manager = SpawnWith<CompatAdsManager>();
    // The callback is set before the load, since the failure is reported without any time passing.
    manager.OnNativeBannerLoadedFailed = [&](auto...) { ++failures; };
    manager.SetNativeBannerIds({"a"});
    manager.ShowNativeBanner();
    auto& controller = *NativeImmersiveController::Instance();
    controller.OnNativeImmersiveAdLoadFailed = [&](auto) { ++failures; };
    controller.SetAdUnitIds({"a"});
    controller.Load();
    EXPECT_EQ(failures, 2);

    // Both ads retry by themselves: once the templates exist they appear within 3 seconds, without
    // another call.
    RegisterNativeAdTemplates();
    RunSeconds(3);
    EXPECT_TRUE(Active("collapsedUI"));
    EXPECT_TRUE(Active("NativeImmersiveAd"));
}

}  // namespace
