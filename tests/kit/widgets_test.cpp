/*
 * Plays through the interface widgets on a fresh canvas: popups, toasts, button scaling, the back
 * key, counters and haptics. Input goes in as presses, the back key or posted events, and the
 * outcome is read from scales, alphas, label texts and the names noted in clicks. Several tests
 * hold time frozen throughout, so the animations they check must run on a clock that ignores the
 * time scale. The haptics test goes through the Java bridge with a local host and starts the
 * engine twice.
 */
#include "engine/platform/input.h"
#include "engine/routine/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/node.h"
#include "kit/vibration.h"
#include "kit/widgets/android_back_button.h"
#include "kit/widgets/animations.h"
#include "kit/widgets/button_scaler.h"
#include "kit/widgets/popup_animator_controller.h"
#include "kit/widgets/text_data.h"
#include "kit/widgets/toast_mgr.h"
#include "player/game_data.h"
#include "services/local/java/local_java_host.h"
#include "services/services.h"
#include "support/engine_test.h"

using testing::ElementsAre;

namespace {

class WidgetTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = ui::Node(Spawn()).AddCanvas("Canvas");
    }

    // Notes its name when clicked.
    ui::Node AddButton(ui::Node parent, const std::string& name, float x) {
        const ui::Node node = parent.AddChild(name).Size(200, 200).At(x, 0).Clickable();
        // The name is captured by value, since the listener outlives this call.
        node.Get<Button>().onClick.Add(*canvas, [this, name] { clicks.push_back(name); });
        return node;
    }
    void Back() {
        // The press is handled in the frames that follow, not in this call.
        Input::Back();
        RunFrames(2);
    }

    Ref<Object> canvas;
    std::vector<std::string> clicks;
};

TEST_F(WidgetTest, APopupOpensAndClosesWhileFrozenAndBlocksTouchesMeanwhile) {
    const Hold frozen = Time::Freeze();
    const ui::Node root = ui::Node(*canvas).AddPanel("popup");
    const ui::Node content = AddButton(root, "content", 0);
    PopupAnimatorController& popup = AddPopupAnimation(root.GetObject(), content.GetObject());
    std::string events;
    popup.SetEventStartAnimOpenPopup([&] { events += "<"; });
    popup.SetEventEndAnimOpenPopup([&] { events += ">"; });
    popup.SetEventStartAnimClosePopup([&] { events += "("; });
    popup.SetEventEndAnimClosePopup([&] {
        events += ")";
        // Reopens the popup from within its own closing event, but only once: after the first
        // close events is "<<>()", five long, and after the second it is nine.
        if (events.size() < 6) popup.OpenAnimator(true);
    });
    const auto reachable = [&] {
        // True only when a touch at the centre gets through to the content, so anything that
        // blocks touches makes it false.
        return Pointer::Raycast(content.GetTransform().Position()) == &content.GetObject();
    };

    popup.OpenAnimator(true);
    RunSeconds(0.1);
    EXPECT_FALSE(reachable());
    EXPECT_LT(content.GetTransform().Scale().x, 1);

    // Hidden half open, it opens from the start the next time.
    root->SetActive(false);
    root->SetActive(true);
    popup.OpenAnimator(true);
    RunSeconds(0.5);
    EXPECT_TRUE(reachable());
    EXPECT_NEAR(content.GetTransform().Scale().x, 1, 1e-5);

    popup.CloseAnimator(true);
    // Touches are blocked from the moment closing starts, while the popup is still fully opaque.
    EXPECT_FALSE(reachable());
    EXPECT_EQ(root.Get<CanvasGroup>().Alpha(), 1);
    RunSeconds(1);
    EXPECT_EQ(events, "<<>()<>");
    popup.CloseAnimator(true);
    RunSeconds(1);
    EXPECT_EQ(events, "<<>()<>()");
    EXPECT_EQ(root.Get<CanvasGroup>().Alpha(), 0);
}

TEST_F(WidgetTest, ToastsShowTogetherAndAreReused) {
    const Hold frozen = Time::Freeze();
    SpawnWith<ToastMgr>([&](ToastMgr& toasts) {
        toasts.posSpawnToast = canvas->GetTransform();
        toasts.toastDisplayItemTemplate = {
            "Toast", [](Object& toast) { AddToastAnimation(toast, toast.Add<Label>()); }};
    });
    const auto showing = [&] {
        std::vector<std::string> texts;
        for (const Object* toast : canvas->Children()) {
            // Counts a toast as seen only at full alpha, so one still fading is shown as "-".
            const bool seen = toast->ActiveSelf() && toast->Get<CanvasGroup>()->Alpha() == 1;
            texts.push_back(seen ? toast->Get<Label>()->Text() : "-");
        }
        return texts;
    };

    // Without a text there is nothing to show, and no toast is made.
    PostEvent(nullptr, EventID::ShowToast);
    PostEvent(nullptr, EventID::ShowToast, {"one", "ignored"});
    // The text may come as a string literal, as above, or as a std::string.
    PostEvent(nullptr, EventID::ShowToast, {std::string("two")});
    RunSeconds(1);
    EXPECT_THAT(showing(), ElementsAre("one", "two"));
    RunSeconds(2);
    PostEvent(nullptr, EventID::ShowToast, {"three"});
    RunSeconds(1);
    // The canvas still has two children: the third toast took over the first one's object after
    // that had faded.
    EXPECT_THAT(showing(), ElementsAre("three", "-"));
}

TEST_F(WidgetTest, APressedButtonAlwaysComesBack) {
    const Hold frozen = Time::Freeze();
    const ui::Node button = AddButton(*canvas, "button", 0);
    button.Add<ButtonScaler>(0.9f);
    const Vec2 center = button.GetTransform().Position();

    for (const bool hidden : {false, true}) {
        Input::Press(center);
        RunSeconds(0.1);
        EXPECT_EQ(button.GetTransform().Scale().x, 0.9f);
        // In the second round the button goes away while pressed, so the release finds it
        // inactive.
        if (hidden) button->SetActive(false);
        Input::Release(center);
        RunFrames(2);
        // Stops any tween still bringing the button back. If its return hung on that tween alone,
        // it could be left part way.
        Tweens::KillAll();
        RunSeconds(0.1);
        EXPECT_EQ(button.GetTransform().Scale().x, 1);
    }
}

TEST_F(WidgetTest, TheBackKeyClicksWhatATouchCouldReach) {
    const ui::Node popup = ui::Node(*canvas).AddPanel("popup").Touchable();
    const ui::Node close = AddButton(popup, "close", 0);
    close.Add<AndroidBackButton>();
    close.Get<Button>().onClick.Add(*canvas, [popup] { popup->SetActive(false); });
    const ui::Node home = AddButton(*canvas, "home", -300);
    home.Add<AndroidBackButton>();
    AddButton(*canvas, "other", 300).Add<AndroidBackButton>();
    // The popup was made first and would lie under the later buttons. As the last sibling it
    // covers them and takes their touches.
    popup->SetAsLastSibling();

    Back();
    EXPECT_THAT(std::exchange(clicks, {}), ElementsAre("close"));
    Back();
    // One press clicks every reachable back button, not just the topmost. The exchange empties the
    // list for the next press.
    EXPECT_THAT(std::exchange(clicks, {}), ElementsAre("home", "other"));
    home.Disabled();
    Back();
    EXPECT_THAT(clicks, ElementsAre("other"));
}

TEST_F(WidgetTest, CountersFollowTheShownBalance) {
    GameData& data = SpawnWith<GameData>();
    data.SetCurrentLevel(3);
    const ui::Node coins = ui::Node(*canvas).AddLabel("coins", "", 40);
    const ui::Node level = ui::Node(*canvas).AddLabel("level", "", 40);
    coins.Add<TextData>();
    level.Add<TextData>(TextData::TextType::Level);
    data.AddCurrency(ItemResourceType::Coin, 1999);
    // The amount is cut, not rounded: 1999 gives 1.9K and not 2.0K. No frame runs in between, so
    // the label changes as soon as the balance does.
    EXPECT_EQ(coins.Get<Label>().Text(), "1.9K");
    EXPECT_EQ(level.Get<Label>().Text(), "Level: 3");
}

TEST_F(WidgetTest, HapticsFollowTheSettingAndNeedAPhone) {
    std::vector<std::int64_t> lengths;
    const auto vibrateAll = [&] {
        const auto host = std::make_shared<LocalJavaHost>();
        host->onVibrate = [&](std::int64_t length) { lengths.push_back(length); };
        Services::Provide<JavaBridge>(host);
        GameData& data = SpawnWith<GameData>();
        VibrationManager& haptics = SpawnWith<VibrationManager>();
        RunFrames();
        // The setting is off in the first pass, which must add no lengths.
        for (const bool on : {false, true}) {
            data.SetVibrate(on);
            for (const HapticType type : EnumValues<HapticType>()) haptics.Vibrate(type);
        }
    };
    vibrateAll();
    options.editor = true;
    // The new start takes up the editor option and drops the spawned objects, so vibrateAll sets
    // everything up again.
    Restart();
    vibrateAll();
    // A single pass over the types, in their declared order: the one on a phone with the setting
    // on.
    EXPECT_THAT(lengths, ElementsAre(35, 40, 45, 50, 60, 70, 80, 90, 100, 150));
}

}  // namespace
