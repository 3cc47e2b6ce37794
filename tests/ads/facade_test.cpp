/*
 * Checks the ad API from the caller's side: which formats may appear, what a request answers and
 * what gets reported. Overrides of services and remote records come before Launch(); after it the
 * tests move simulated time with RunSeconds() and Play() and look for named cards on screen.
 * AskInterstitial() and AskReward() hand back a reference to a list that receives its answer
 * later, so a test keeps the reference and compares it once the card is closed. An empty list
 * therefore means a request still pending, and a list holding false means one refused or cut
 * short. The derived fixtures switch on the editor's fake ads or the native ads before the launch.
 */
#include "ads/canvas_detech_banner.h"
#include "ads/ingame_remove_banner_controller.h"
#include "ads_test.h"
#include "engine/platform/device.h"
#include "native_ads/controllers/compat_ads_manager.h"
#include "remote/firebase_remote.h"
#include "scenes/common/widgets.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

TEST_F(AdsTest, OutOfTheBoxOnlyRewardedAdsShowAndTheLogIsQuiet) {
    // Replaces the fixture's services with an empty object, so the launch has to manage on
    // defaults.
    services = Json::Members();
    Launch();
    EXPECT_TRUE(API::apiStarted && API::FirstOpen());
    EXPECT_FALSE(Log::Enabled());

    // The safe area's lower edge tells whether room is kept for a banner. It has to be at 0 here,
    // while TheBannersRoomStaysReservedUntilAdsAreRemoved expects 150.
    const ui::Node area = ui::AddSafeArea(ui::Node(Spawn()).AddCanvas("Canvas"));
    EXPECT_EQ(AskInterstitial(), Answers{false});
    api->ShowNativeBanner();
    api->ShowNativeBannerExpanded();
    // A return to the foreground is the moment an app-open ad may come up, so it is tried along
    // with the direct calls. The two seconds give a late card time to show itself.
    ReturnToForeground();
    RunSeconds(2);
    EXPECT_FALSE(IsUp("TestAdCard"));
    EXPECT_EQ(area.GetTransform().WorldRect().min.y, 0);

    AskReward();
    EXPECT_TRUE(IsUp("TestAdRewarded"));
}

TEST_F(AdsTest, TheGatesFollowTheLevelAndTheRemoveAdsFlag) {
    // The two thresholds differ on purpose: at the level the game starts on, the banner's 1 is
    // reached and the interstitial's 2 is not.
    Remote("ApiInfor", "LevelStartShowInter") = 2;
    Remote("ApiInfor", "LevelStartShowBanner") = 1;
    // Asked ahead of Launch(), when the gate is still closed even with the level left out.
    EXPECT_FALSE(API::CanShowInterNotCheckLevel());
    Launch();
    EXPECT_TRUE(API::CanShowBanner() && API::CanShowAppOpen());
    EXPECT_EQ(AskInterstitial(), Answers{false});
    // The first false leaves out the interval and the second the level, so this request passes
    // where the plain one above was refused.
    const Answers& anyLevel = AskInterstitial(false, false);
    Play({"tap btnCloseAd"});
    EXPECT_EQ(anyLevel, Answers{true});

    API::SetIsRemoveAds(true);
    EXPECT_FALSE(API::CanShowBanner() || API::CanShowAppOpenNotCheckLevel());
    EXPECT_EQ(AskInterstitial(false, false), Answers{false});
    // Empty means accepted and waiting for the player; a refusal would already have put false in
    // the list. Removing ads leaves rewarded ones available.
    EXPECT_THAT(AskReward(), IsEmpty());
}

TEST_F(AdsTest, AVersionThatIsNotListedIsOld) {
    auto& remote = SpawnWith<FirebaseRemote>();
    // An empty list marks no version as old. The last row lists the running version with a "b"
    // appended and expects true, so an entry has to match as a whole; sharing the beginning is not
    // enough.
    for (const auto& [versions, old] : {std::pair{Texts{}, false},
                                        {{"0.1", Device::AppVersion()}, false},
                                        {{Device::AppVersion() + "b"}, true}}) {
        remote.storeConfigDF.ListVersion = versions;
        EXPECT_EQ(API::NewVersionAvailable(), old);
    }
}

TEST_F(AdsTest, TheHostIsAskedWhetherAnAppIsInstalled) {
    Launch();
    EXPECT_FALSE(api->IsAppInstalled("com.example.other"));
    EXPECT_EQ(Logged("********* null com.example.other"), 1);
    EXPECT_EQ(Logged("exception"), 0);
}

TEST_F(AdsTest, TheBannersRoomStaysReservedUntilAdsAreRemoved) {
    Launch();
    const ui::Node canvas = ui::Node(Spawn()).AddCanvas("Canvas");
    const Transform& area = ui::AddSafeArea(canvas).GetTransform();
    // The layout moves its own transform, so the banner's effect can be read from
    // AnchoredPosition(): 80 while the banner is shown and 0 after it is hidden.
    auto& moved = SpawnWith<CanvasDetechBanner>([](auto& layout) {
        layout.uiRect = layout.GetTransform();
        layout.useForAnchor = true;
        layout.anchorPosBanner = {0, 80};
    });
    // One node serves as both panel and button. It starts hidden, so finding it active after
    // ShowBanner() proves that the controller switched it on.
    auto& panel = SpawnWith<IngameRemoveBannerController>([&](auto& controller) {
        const ui::Node node = canvas.AddPanel("panel").Clickable().Hidden();
        controller.mainBannerPanelObj = node;
        controller.removeBannerBtn = node;
        controller.childRectTrans = node.AddChild("child");
    });
    // Lets the new components start before the banner changes. No frames run inside the loop
    // below, so its checks demand that showing and hiding take effect at once.
    RunFrames();

    for (const bool shown : {true, false}) {
        shown ? api->ShowBanner() : api->HideBanner();
        // The value is the same in both rounds: hiding the banner moves the layout and the panel
        // back but does not give up the reserved room.
        EXPECT_EQ(area.WorldRect().min.y, 150);
        EXPECT_EQ(moved.GetTransform().AnchoredPosition().y, shown ? 80 : 0);
        EXPECT_EQ(panel.mainBannerPanelObj->ActiveSelf(), shown);
        EXPECT_EQ(panel.childRectTrans->AnchoredPosition().y, 145);
    }
    // The flag is set before the event is posted, so a listener that reads the flag while handling
    // the event finds it already true.
    API::SetIsRemoveAds(true);
    PostEvent(nullptr, EventID::BuyRemoveAds);
    EXPECT_EQ(area.WorldRect().min.y, 0);
}

// The option is set in the constructor because it has to be in place when the test calls Launch().
class EditorAdsTest : public AdsTest {
protected:
    EditorAdsTest() { options.editor = true; }
};

TEST_F(EditorAdsTest, AFakePausesCountsDownAndAnswersOnce) {
    Launch();
    const Answers& reward = AskReward();
    // The second request is refused at once, and the first one's list stays open for its own
    // answer.
    EXPECT_EQ(AskReward(), Answers{false});
    ReturnToForeground();
    // Seven seconds do not finish the countdown, so closeButton is still missing. The tap that
    // follows waits for the button to appear.
    RunSeconds(7);
    EXPECT_TRUE(IsPaused() && !IsUp("closeButton"));
    Play({"tap closeButton"});
    EXPECT_EQ(reward, Answers{true});
    EXPECT_TRUE(IsPlaying());

    // An app-open fake gets in while the interstitial's overlay is up.
    const Answers& overtaken = AskInterstitial();
    // This is the gap the next step needs: the request is accepted and the overlay is up, but its
    // fake has not opened yet. The app-open fake takes the screen, and the interstitial answers
    // false instead of staying unanswered.
    EXPECT_TRUE(IsUp("loadingObj") && !IsUp("FullScreenAdsFake"));
    ReturnToForeground();
    Play({"tap closeButton"});
    EXPECT_EQ(overtaken, Answers{false});
    // The interval is what refuses this one, not a busy screen: the same request without the
    // interval goes through right after.
    EXPECT_EQ(AskInterstitial(), Answers{false});

    const Answers& interstitial = AskInterstitial(false);
    EXPECT_EQ(AskReward(), Answers{false});
    Play({"tap closeButton"});
    EXPECT_EQ(interstitial, Answers{true});
    EXPECT_TRUE(IsPlaying() && !IsUp("loadingObj") && !IsUp("TestAdCard"));
}

TEST_F(EditorAdsTest, TheFakeBannerLeavesTimeSoundAndOverlayAlone) {
    Launch();
    api->ShowBanner();
    EXPECT_TRUE(IsPlaying() && heard->bannerShowing.back());
    api->ActiveLoading(true);
    // Neither value is the usual 1, so a fake that reset time or sound on closing would be
    // noticed. Both are exact in binary, which makes the comparison with == reliable.
    Time::SetScale(0.5f);
    Audio::SetListenerVolume(0.25f);
    Play({"tap closeButton"});
    EXPECT_TRUE(IsUp("loadingObj") && Time::Scale() == 0.5f && Audio::ListenerVolume() == 0.25f);

    // No frame runs between the two calls, so a banner that opened late, after the hide, would be
    // caught here.
    api->ShowBanner();
    api->HideBanner();
    EXPECT_FALSE(IsUp("BannerAdsFake") || IsUp("TestAdBanner"));
}

// The clock is fixed because the full-screen ad depends on the day of the week as well as on a
// count.
class NativeAdsTest : public AdsTest {
protected:
    NativeAdsTest() {
        options.now = DateTime::Parse("2027-01-03T10:00:00");  // a Sunday
        UseNativeAds();
    }

    // True when the native ad has followed it. Closes both.
    bool SitThroughInterstitial() {
        AskInterstitial(false);
        // The two seconds matter. When the interstitial is closed right away, as in
        // OpeningAfterTheInterstitialItStillPausesAndCountsDown, play resumes for a while before
        // the native ad opens, and the check below would miss it.
        Play({"wait 2", "tap btnCloseAd"});
        const bool followed = IsUp("TestAdNativeFullScreen");
        // The game has to stay paused exactly when a second ad has taken over from the first.
        EXPECT_EQ(IsPaused(), followed);
        if (followed) Play({"tap btnCloseAd", "wait 1"});
        EXPECT_TRUE(IsPlaying());
        return followed;
    }
};

TEST_F(NativeAdsTest, TheFullScreenAdFollowsTheFirstInterstitialAndThenEveryThird) {
    Remote("NativeAdFullConfig", "CountShowBeforeInter") = 3;
    Remote("NativeAdFullConfig", "ListDayCanShow") = Json::Parse("[8]");
    Launch();
    // With a count of 3, the first and fourth interstitials are followed and the two after each of
    // them are not.
    for (const bool follows : {true, false, false, true, false, false})
        EXPECT_EQ(SitThroughInterstitial(), follows);
    EXPECT_THAT(Reports().Values("ad_revenue_sdk", "ad_format"), Contains("rewarded_inter").Times(2));

    // Six interstitials have passed, so by the count the seventh would be followed again. The
    // false below comes from the day: the list admits the Sunday but not the Monday.
    Calendar::SetNow(Calendar::Now().AddDays(1));
    EXPECT_FALSE(SitThroughInterstitial());
}

TEST_F(NativeAdsTest, OpeningAfterTheInterstitialItStillPausesAndCountsDown) {
    Launch();
    AskInterstitial();
    Play({"tap btnCloseAd"});
    EXPECT_TRUE(IsPlaying());
    Play({"until TestAdNativeFullScreen", "wait 2.2"});
    EXPECT_TRUE(IsPaused() && IsUp("btnCloseAd"));

    // Returning to the foreground must not stack an app-open ad on top of the native one.
    ReturnToForeground();
    EXPECT_FALSE(IsUp("TestAdAppOpen"));
    // A second hold on time. Closing the ad gives up its own hold, but the scale stays 0 until
    // this one is released too.
    Hold guard = Time::Freeze();
    Play({"tap btnCloseAd"});
    EXPECT_EQ(Time::Scale(), 0);
    guard.Release();
    EXPECT_TRUE(IsPlaying());
}

TEST_F(NativeAdsTest, TheNativeBannerReplacesTheNormalOneAndReportsItsRevenueApart) {
    Launch();
    api->ShowBanner();
    api->ShowNativeBanner();
    // The banner opens expanded and then collapses without a tap.
    Play({"until TestAdExpanded", "until TestAdCollapsed"});
    EXPECT_FALSE(IsUp("TestAdBanner"));
    api->ShowNativeBannerExpanded();
    Play({"until TestAdExpanded"});
    // Expanding the banner a second time adds no further impression. The general event has two
    // entries, 0.001 and a zero that may be written in either form.
    EXPECT_THAT(Reports().Values("ad_impression_native_banner", "value"), ElementsAre("0.001"));
    EXPECT_THAT(Reports().Values("ad_revenue_sdk", "value"),
                ElementsAre("0.001", testing::AnyOf("0", "0.0")));
}

// Neither the idle expansion nor the start-up fetch may bring it up past a closed gate.
class ClosedNativeBannerTest : public NativeAdsTest {
protected:
    // Takes each way of bringing the banner up, then waits 25 seconds so that timed expansion gets
    // its chance. Readiness is checked too, because an ad that was fetched but not shown would
    // also break the rule. It launches by itself, so the gate has to be closed beforehand.
    void ExpectNoneLoadedOrShown() {
        Launch();
        api->ShowNativeBanner();
        api->ExpandNativeBanner();
        api->ShowNativeBannerExpanded();
        RunSeconds(25);
        EXPECT_FALSE(IsUp("TestAdNativeBanner"));
        EXPECT_FALSE(api->compatAdsManager->IsNativeBannerReady());
        EXPECT_THAT(Reports().Events("ad_impression_native_banner"), IsEmpty());
    }
};

TEST_F(ClosedNativeBannerTest, SwitchedOffRemotely) {
    Remote("NativeBannerConfig", "CanShow") = false;
    ExpectNoneLoadedOrShown();
    // Just the native gate is closed here, so the request falls through to the normal banner.
    EXPECT_TRUE(IsUp("TestAdBanner"));
}

TEST_F(ClosedNativeBannerTest, BelowTheBannersLevel) {
    Remote("ApiInfor", "LevelStartShowBanner") = 99;
    ExpectNoneLoadedOrShown();
}

TEST_F(NativeAdsTest, TheNormalBannerStandsInWhenTheNativeOneFails) {
    services["ads"] = "no-fill";
    Launch();
    // The test asks for no banner: the launch alone leads to this state. With no fill there is no
    // card to look for, so the state log is checked instead.
    EXPECT_THAT(States("banner"), Contains("RequestShow"));
}

TEST_F(AdsTest, TheNormalBannerStandsInWhenNativeOnesAreOff) {
    Launch();
    api->ShowNativeBanner();
    RunSeconds(1);
    EXPECT_TRUE(IsUp("TestAdBanner") && !IsUp("TestAdNativeBanner"));
}

}  // namespace
