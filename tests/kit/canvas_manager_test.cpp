/*
 * Opens, hides and reuses screens through a CanvasManager whose rows come partly from the scene's
 * asset and partly from an overridden table, then checks how CanvasFollowDevice fits the canvas
 * and camera to a window. Page stands in for the screens and records how it was initialised, and
 * EventCounter counts posted events. The start screens open as frames run, so a test that needs
 * HomeMenu runs a frame first.
 */
#include "kit/screens/canvas_manager.h"

#include "core/event_dispatcher.h"
#include "engine/assets/resources.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "kit/screens/canvas_follow_device.h"
#include "support/engine_test.h"

namespace {

struct Page : BaseUI {
    // Records the number of arguments, or -1 if the screen was not yet live. A count of 0 or more
    // therefore also shows that the screen was switched on before Init.
    void Init(const UIArgs& args) override { inits.push_back(IsLive() ? static_cast<int>(args.size()) : -1); }
    std::vector<int> inits;
};

struct EventCounter : Component {
    void Listen(EventID event) { RegisterListener(this, event, &EventCounter::Count); }
    void Count(Component*, const EventParams&) { ++count; }
    int count = 0;
};

class CanvasManagerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Template::Register("UI/Page", [](Object& object) { object.Add<Page>(); });
        // DailyReward names a template that is not registered, which
        // ANameWithoutARowOrATemplateStaysUnknown relies on.
        Resources::Override("CanvasPrefTable", Json::Parse(R"({"Serializers": [
            {"key": "SettingPopup", "settingUI": {"UIType": 1, "resourcePath": "UI/Page"}},
            {"key": "RatePopup", "settingUI": {"UIType": 1, "resourcePath": "UI/Page"}},
            {"key": "HomeMenu", "settingUI": {"UIType": 2, "resourcePath": "UI/Page"}},
            {"key": "DailyReward", "settingUI": {"UIType": 1, "resourcePath": "UI/Missing"}}]})"));
        manager = SpawnWith<CanvasManager>([](CanvasManager& canvas) {
            // HomeMenu has two rows here and one in the table. The second row has another layer
            // and an empty template, so a lookup that did not stop at the first would show in the
            // screen's parent.
            canvas.Serializers.uiAsset = {{eUIName::HomeMenu, eUIType::Menu, Template::Load("UI/Page")},
                                          {eUIName::HomeMenu, eUIType::Popup, Template()}};
            // None stands first to show that it is passed over and the entry after it still opens.
            canvas.startMenu = {eUIName::None, eUIName::HomeMenu};
        });
    }

    Ref<CanvasManager> manager;
};

TEST_F(CanvasManagerTest, OpensTheStartScreensOnTheLayerOfTheirFirstRow) {
    // Has to listen before the first frame, in which the manager may already post the event.
    EventCounter& updates = SpawnWith<EventCounter>();
    updates.Listen(EventID::UpdateCanvas);
    RunFrames(2);
    EXPECT_EQ(updates.count, 1);
    EXPECT_EQ(manager->FindEnabling(eUIName::HomeMenu)->GetObject().Parent(), &manager->GetObject().Child(0));
    EXPECT_EQ(manager->Push(eUIName::RatePopup).GetObject().Parent(), &manager->GetObject().Child(1));
    EXPECT_FALSE(manager->IsHaveUIShowing(eUIType::AlwaysOnTop));
}

TEST_F(CanvasManagerTest, ReusesAHiddenScreenOnceAndPutsItOnTop) {
    auto& first = static_cast<Page&>(manager->Push(eUIName::SettingPopup));
    manager->Push(eUIName::RatePopup);
    // The second Pop meets a screen that is already hidden. If it were put by twice, the two
    // pushes below would both give this same screen.
    first.Pop();
    first.Pop();
    EXPECT_FALSE(manager->IsShowing(eUIName::SettingPopup));

    EXPECT_EQ(&manager->Push(eUIName::SettingPopup, {1, 2}), &first);
    EXPECT_THAT(first.inits, testing::ElementsAre(0, 2));
    // The screen was made before RatePopup, so index 1 means that reuse moved it behind its
    // sibling, where it is drawn on top.
    EXPECT_EQ(first.GetObject().SiblingIndex(), 1);
    EXPECT_NE(&manager->Push(eUIName::SettingPopup), &first);

    first.Pop();
    // Destroyed while hidden and ready for reuse; the next Push must make a new screen and not
    // hand out the dead one.
    first.GetObject().Destroy();
    RunFrames();
    EXPECT_TRUE(manager->Push(eUIName::SettingPopup).IsLive());
}

TEST_F(CanvasManagerTest, PoppingALayerHidesTheOldestOfEachName) {
    // Lets HomeMenu open first, so that the test can show that popping the popups leaves the menu
    // layer alone.
    RunFrames();
    BaseUI& older = manager->Push(eUIName::SettingPopup);
    BaseUI& newer = manager->Push(eUIName::SettingPopup);
    BaseUI& rate = manager->Push(eUIName::RatePopup);
    manager->Pop(eUIType::Popup);
    EXPECT_FALSE(older.IsLive() || rate.IsLive());
    EXPECT_TRUE(newer.IsLive() && manager->IsShowing(eUIName::HomeMenu));
    manager->Pop(eUIName::SettingPopup);
    EXPECT_FALSE(manager->IsHaveUIShowing(eUIType::Popup));
}

TEST_F(CanvasManagerTest, ANameWithoutARowOrATemplateStaysUnknown) {
    // The first name has no row; the second has one, but its template cannot be loaded. Both throw
    // on Push. The failure is not remembered: once the template is registered, the same row works.
    for (const eUIName name : {eUIName::MixTutorial, eUIName::DailyReward}) {
        EXPECT_FALSE(manager->IsShowing(name));
        EXPECT_THROW(manager->Push(name), std::logic_error);
    }
    Template::Register("UI/Missing", [](Object& object) { object.Add<Page>(); });
    EXPECT_EQ(manager->Push(eUIName::DailyReward).uiName, eUIName::DailyReward);
}

using CanvasFollowDeviceTest = EngineTest;

TEST_F(CanvasFollowDeviceTest, FitsOnceForEachShapeOfScreen) {
    EventCounter& fits = SpawnWith<EventCounter>();
    fits.Listen(EventID::ChangeCamera);
    Camera& camera = SpawnWith<Camera>();
    auto& fitter =
        SpawnWith<CanvasFollowDevice>([](CanvasFollowDevice& each) { each.GetObject().Add<CanvasScaler>(); });
    fitter.changeCamSize = true;
    fitter.Resolutions[3].CamSize = 15;

    // Without byRow the match is 1 or 0 by the window's shape; with it, values such as 0.3 occur.
    // The first and last windows are the same, and so are their row and camera size, so the switch
    // changes the match alone.
    const struct {
        Vec2 window;
        bool byRow;
        float match;
        int row;
        float size;
    } cases[] = {{{1080, 1920}, false, 1, 3, 15},
                 {{1080, 2400}, false, 0, 5, 5},
                 {{1080, 2340}, true, 0.3f, 4, 5},
                 {{1000, 1500}, true, 1, 2, 8.74f},
                 {{1080, 1920}, true, 0.5f, 3, 15}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.window.y);
        fitter.changeCanvasScaler = each.byRow;
        Screen::SetWindowSize(each.window);
        RunFrames(3);
        // Exchanging the count for 0 lets each window be counted by itself. Three frames have run,
        // so a fit repeated on each frame would give 3.
        EXPECT_EQ(std::exchange(fits.count, 0), 1);
        EXPECT_EQ(fitter.Scaler()->match, each.match);
        EXPECT_EQ(fitter.CurrentIndexCam(), each.row);
        EXPECT_NEAR(camera.orthographicSize, each.size, 0.01);
    }
}

}  // namespace
