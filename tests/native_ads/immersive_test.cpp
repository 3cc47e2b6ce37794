/*
 * Checks the immersive ad, which lies over a view placed in the game's own layout. A view turns
 * its rectangle into options for the ad library, and the one shared controller loads the ad and
 * shows it there unless an overlay is up. Shows and hides take effect over later frames, so the
 * tests look for the ad only after settling.
 */
#include "engine/platform/screen.h"
#include "engine/ui/node.h"
#include "native_ads/controllers/native_immersive_controller.h"
#include "native_ads/controllers/native_immersive_view.h"
#include "native_ads/native_ads_test.h"

namespace {

class Immersive : public NativeAdsTest {
protected:
    // The window size outlives a test, so it goes back to half the reference size, 540x960,
    // whatever the test has set.
    ~Immersive() override { Screen::SetWindowSize(Screen::kReferenceSize / 2); }

    static NativeImmersiveController& Controller() { return *NativeImmersiveController::Instance(); }

    NativeImmersiveView& AddView(Rect place = {{100, 200}, {900, 500}}) {
        const ui::Node view = ui::Node(Spawn()).AddCanvas("canvas").AddChild("view");
        // With both anchors at zero the offsets count from the canvas's bottom left corner, so
        // place is the view's rectangle in canvas units.
        view.GetTransform().SetAnchors({}, {});
        view.GetTransform().SetOffsets(place.min, place.max);
        return view.Add<NativeImmersiveView>();
    }

    void LoadAd() {
        Controller().SetAdUnitIds({"a"});
        Controller().Load();
        Settle();
    }

    bool AdAppears() {
        Settle();
        return Active("TestAdImmersive");
    }
};

// A screen of the reference size, so that world units are its pixels.
TEST_F(Immersive, RectanglesRoundToWholePixelsWithHalvesGoingToEven) {
    Screen::SetWindowSize(Screen::kReferenceSize);
    auto& view = AddView({{40.4f, 1520}, {440.6f, 1870.5f}});
    // The width of 400.2 becomes 400 and the height of 350.5, a half, goes to the even 350. The
    // centre is at x 240.5, which goes to 240, and 1920 - 1695.25 = 224.75 from the top, which
    // becomes 225.
    EXPECT_EQ(view.GetOptions()->ToString(), "Pos: (240, 225), Size: 400x350, Canvas: 1080x1920, Template: ");
    view.layout = NativeImmersiveTemplate::W600;
    view.forceWidth = 600;
    EXPECT_EQ(view.GetOptions()->ToString(),
              "Pos: (240, 225), Size: 600x350, Canvas: 1080x1920, Template: w600");
    EXPECT_EQ(AddView({{0, 0}, {351.5f, 10}}).GetOptions()->Width, 352);
    EXPECT_FALSE(SpawnWith<NativeImmersiveView>().GetOptions());
}

// The library takes the screen's pixels, from its top left corner, bars included.
TEST_F(Immersive, RectanglesAreMeasuredInTheScreensPixels) {
    const struct {
        Vec2 window;
        const char* options;
    } cases[] = {
        {{540, 960}, "Pos: (250, 785), Size: 400x150, Canvas: 540x960, Template: "},
        {{1000, 960}, "Pos: (390, 785), Size: 400x150, Canvas: 1000x960, Template: "},
    };
    // At 540x960 the canvas is halved, so the centre (500, 350) lands at (250, 175) from the
    // bottom, or 785 from the top. The wider window has a bar of 140 pixels on the left, which
    // moves only the centre, to 390.
    for (const auto& [window, options] : cases) {
        Screen::SetWindowSize(window);
        EXPECT_EQ(AddView().GetOptions()->ToString(), options);
    }

    // The stand-in library puts the ad back where the view is.
    Controller().SetAdUnitIds({"a"});
    auto& view = AddView();
    ASSERT_TRUE(AdAppears());
    const Rect shown = Active("TestAdImmersive")->GetTransform().WorldRect();
    const Rect wanted = view.GetTransform().WorldRect();
    // The options hold whole pixels, so the ad may lie up to one pixel off the view. The wide
    // window is still set, so its bar is part of this round trip.
    EXPECT_NEAR(shown.min.x, wanted.min.x, 1);
    EXPECT_NEAR(shown.min.y, wanted.min.y, 1);
    EXPECT_NEAR(shown.max.x, wanted.max.x, 1);
    EXPECT_NEAR(shown.max.y, wanted.max.y, 1);
}

TEST_F(Immersive, AViewLoadsTheAdWhichCoversItRefreshesAndGoesWithIt) {
    int paid = 0;
    Controller().OnNativeImmersiveAdPaid = [&](const AdValue&) { ++paid; };
    Controller().SetAdUnitIds({"a"});
    auto& view = AddView();
    ASSERT_TRUE(AdAppears());
    // The default place halves to whole pixels, so nothing is lost to rounding and the rectangles
    // can be compared exactly.
    EXPECT_EQ(Active("TestAdImmersive")->GetTransform().WorldRect(), view.GetTransform().WorldRect());
    RunSeconds(21);
    EXPECT_EQ(paid, 2);
    view.GetObject().SetActive(false);
    EXPECT_FALSE(AdAppears());
    EXPECT_EQ(Timeline("refreshAd"), "a@21 ");
}

TEST_F(Immersive, AViewThatCameBeforeTheIdsIsNotRemembered) {
    AddView();
    Settle();
    // The ids and the loaded ad come too late: the view's request was refused with a log line, and
    // nothing repeats it.
    LoadAd();
    EXPECT_FALSE(AdAppears());
    EXPECT_GE(Logged("NativeImmersiveController is not ready"), 1);
}

TEST_F(Immersive, TheAdStaysAwayWhileAnyOverlayIsUp) {
    LoadAd();
    Object& first = SpawnWith<NativeImmersiveOverlayMarker>().GetObject();
    AddView();
    EXPECT_FALSE(AdAppears());
    Object& second = SpawnWith<NativeImmersiveOverlayMarker>().GetObject();
    // One overlay goes while the other stays, so the ad must wait for the last of them. It then
    // appears without a new request from the view.
    first.SetActive(false);
    EXPECT_FALSE(AdAppears());
    second.Destroy();
    EXPECT_TRUE(AdAppears());
    first.SetActive(true);
    EXPECT_FALSE(AdAppears());
}

TEST_F(Immersive, AShowIsUndoneByAHideOrADestroyInTheSameFrame) {
    LoadAd();
    auto& view = AddView();
    ASSERT_TRUE(AdAppears());
    view.Show();
    view.Hide();
    // No frame runs between the show and the hide, so the later call has to cancel a show that is
    // still pending.
    EXPECT_FALSE(AdAppears());
    view.Show();
    view.GetObject().Destroy();
    EXPECT_FALSE(AdAppears());
}

TEST_F(Immersive, RetriesRotateTheIds) {
    Settings().ads = Ads::NoFill;
    Controller().SetAdUnitIds({"a", "b", "c"});
    Controller().Load();
    RunSeconds(60);
    // The waits are 2, 4 and 6 seconds. The third retry wraps round to a, and the remaining 48
    // seconds bring no more.
    EXPECT_EQ(Timeline("loadAd"), "a@0 b@2 c@6 a@12 ");
}

TEST_F(Immersive, TheOneControllerOutlivesScenesAndIsNotMadeAtShutdown) {
    Ref<NativeImmersiveController> found;
    Scenes::Register("First", [](Object& root) {
        root.AddChild("marker").Add<NativeImmersiveOverlayMarker>();  // finds it before its creation
        root.AddChild("controller").Add<NativeImmersiveController>();
    });
    for (int i = 0; i < 2; ++i) {
        Scenes::Load("First");
        Settle();
        // Kept from the first load only, so that the check after the second load proves that the
        // same controller is still in charge. The scene's second controller accounts for the one
        // log line.
        if (!found) found = Controller();
    }
    EXPECT_EQ(NativeImmersiveController::Instance(), found.Get());
    EXPECT_EQ(Logged("NativeImmersiveController already exists"), 1);

    struct AsksAtTheEnd : Component {
        void OnDestroy() override { EXPECT_FALSE(NativeImmersiveController::Instance()); }
    };
    SpawnWith<AsksAtTheEnd>();
    // The restart destroys the component above, whose check then runs while the game is shutting
    // down.
    Restart();
}

}  // namespace
