#include "ads/sdk/editor_ads.h"

#include "ads/sdk/sdk_ads_test.h"
#include "engine/platform/screen.h"
#include "engine/scene/template.h"
#include "scenes/ads/sdk_ad_overlay.h"

namespace {

class SdkEditorAds : public SdkAdsTest {
protected:
    SdkEditorAds() { options.editor = true; }

    // The overlay's template is registered first, because Load() asks for it by name.
    EditorAds& AddOverlay() {
        RegisterSdkAdOverlay();
        return Template::Load("EditorAds").Instantiate<EditorAds>(Scenes::ActiveRoot());
    }
    // An object that is not active gives an empty rectangle, so a missing strip fails the
    // comparison without a null access.
    static Rect RectOf(std::string_view name) {
        const Object* look = Active(name);
        return look ? look->GetTransform().WorldRect() : Rect{};
    }
};

TEST_F(SdkEditorAds, ARewardedAdCountsDownUnderAPauseAndAnswersOnceAtItsClose) {
    auto& adapter = Start();
    const EditorAdsFullScreen& panel = *AddOverlay().FullScreen;
    Time::SetScale(0.5f);
    Manager().DestroyInterstitial();
    Manager().ShowRewarded(Answer(), "menu");
    EXPECT_TRUE(Paused());
    Manager().ShowInterstitial(Answer(), "menu");
    EXPECT_THAT(TakeAnswers(), ElementsAre(false)) << "the second request is refused";
    EXPECT_EQ(panel.TitleAds->Text(), "admob - rewarded");

    // The text reads 2 at the start, 1 after 1.1 seconds and the final word after 2.2. Time scale
    // is 0 throughout, so the countdown runs on real time, and the close button stays away until
    // it ends.
    for (const char* count : {"2", "1"}) {
        EXPECT_EQ(panel.TimeText->Text(), count);
        EXPECT_FALSE(Active("CloseButton"));
        RunSeconds(1.1);
    }
    EXPECT_EQ(panel.TimeText->Text(), "SUCCESSFULLY");
    Tap("CloseButton");
    // The tap has already closed the ad and answered; hiding once more must not add a second
    // answer.
    Manager().HideNativeFullscreen();
    EXPECT_THAT(TakeAnswers(), ElementsAre(true));
    EXPECT_FALSE(Active("AdsObject"));
    EXPECT_EQ(Time::Scale(), 0.5f);
    EXPECT_EQ(Audio::ListenerVolume(), 1);
    EXPECT_THAT(adapter.TakeCalls(), IsEmpty());
}

TEST_F(SdkEditorAds, AnAdClosedEarlyLeavesNoCountdownToTheNext) {
    EditorAds& overlay = AddOverlay();
    // The first ad's answer opens the second, so the new countdown starts inside Hide().
    overlay.ShowInterstitial(admob, [&](bool) { overlay.ShowRewarded(admob, Answer()); });
    RunSeconds(0.5);
    overlay.Hide();
    RunSeconds(0.9);
    // The second ad has run for 0.9 seconds and still reads 2. A countdown left from the first
    // would be at 1.4 seconds by now and would have changed the text.
    EXPECT_EQ(overlay.FullScreen->TimeText->Text(), "2");
    EXPECT_TRUE(Paused());

    overlay.Hide();
    // With no time to wait, the close button is there at once, before any frame runs.
    overlay.NativeFullscreenTime = 0;
    overlay.ShowNativeFullscreen(admob, nullptr);
    EXPECT_TRUE(Active("CloseButton"));
}

TEST_F(SdkEditorAds, AnswersAtOnceWhenSkippingOrWithoutParts) {
    Start();
    Manager().ShowBanner(AdPosition::Top, true);
    // No overlay was added from the template yet, but the request is still answered with true.
    Manager().ShowRewarded(Answer(), "menu");
    Manager().HideBanner();
    Manager().DestroyInterstitial();
    EditorAds::Instance()->GetObject().Destroy();
    RunFrames();

    // Skipping answers true straight away and takes no hold on time.
    AddOverlay().IsSkipAds = true;
    Manager().ShowInterstitial(Answer(), "menu");
    EXPECT_THAT(answers, ElementsAre(true, true));
    EXPECT_FALSE(Time::IsHeld());
}

TEST_F(SdkEditorAds, StripsTakeTheirEdgeAndCollapse) {
    EditorAds& overlay = AddOverlay();
    overlay.ShowBanner(admob, AdPosition::Top, true);
    Settle();
    EXPECT_EQ(RectOf("CollapsibleBanner"), (Rect{{0, 1320}, {1080, 1920}}));
    EXPECT_FALSE(Active("Banner"));
    Tap("CollapseButton");
    EXPECT_FALSE(Active("CollapsibleBanner"));
    EXPECT_EQ(RectOf("Banner"), (Rect{{90, 0}, {990, 150}}));
    overlay.HideBanner();

    overlay.ShowNativeBanner(AdPosition::Bottom, true);
    // Heights count from the bottom edge: the expanded strip covers 0 to 600. The plain one at the
    // top covers 1770 to 1920, which is 150 high.
    EXPECT_EQ(RectOf("CollapsibleBanner"), (Rect{{0, 0}, {1080, 600}}));
    overlay.ShowNativeBanner(AdPosition::Top, false);
    EXPECT_EQ(RectOf("Banner"), (Rect{{0, 1770}, {1080, 1920}}));
    overlay.HideNativeBanner();
    EXPECT_FALSE(Active("Banner") || Active("CollapsibleBanner"));

    EXPECT_EQ(overlay.OverlayScaler->referenceResolution, (Vec2{1080, 1920}));
    // A window wider than it is tall swaps the reference resolution to 1920 by 1080; the frames
    // let the overlay notice the change.
    Screen::SetWindowSize({2400, 1080});
    RunFrames();
    EXPECT_EQ(overlay.OverlayScaler->referenceResolution, (Vec2{1920, 1080}));
}

}  // namespace
