/*
 * Sends taps, drags, wheel turns and text commands to small scenes and checks who hears them.
 * Buttons and Draggable items write into one list, heard, so its order shows both who was reached
 * and when. Lists are judged by the offset of their content. Most tests aim at the middle of the
 * screen, where the objects lie on top of each other.
 */
#include "engine/platform/input.h"

#include "engine/routine/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/node.h"
#include "engine/ui/scroll_view.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kMiddle{540, 960};

// Logs how a drag begins and ends and sums the movement in between. It holds only a reference to
// the log, which must outlive it; a cancelled drag is logged apart from one that was let go.
class Draggable : public Component, public DragHandler {
public:
    explicit Draggable(std::vector<std::string>& heard) : heard_(heard) {}

    void OnBeginDrag(const PointerEvent&) override { heard_.push_back("begin"); }
    void OnDrag(const PointerEvent& event) override { moved += event.delta; }
    void OnEndDrag(const PointerEvent& event) override {
        heard_.push_back(event.cancelled ? "cancel" : "end");
    }

    Vec2 moved;

private:
    std::vector<std::string>& heard_;
};

class InputTest : public EngineTest {
protected:
    ui::Node NewCanvas(int order = 0) { return ui::Node(Spawn()).AddCanvas("Canvas", order); }

    ui::Node AddButton(ui::Node parent, const std::string& name) {
        const auto node = parent.AddChild(name).Size(200, 200).Clickable();
        // The name is captured by value because the click comes after AddButton has returned.
        node.Get<Button>().onClick.Add(node.GetObject(), [this, name] { heard.push_back(name); });
        return node;
    }

    // 1000 wide across the middle, holding buttons "card0"... of 200, of which the third is in the middle.
    ScrollView& AddList(int cards) {
        const auto list = NewCanvas().AddScrollView("list", Axis::Horizontal).Size(1000, 200);
        const auto row = list.AddRow("row").AsContent();
        for (int i = 0; i < cards; ++i) AddButton(row, "card" + std::to_string(i)).Add<Draggable>(heard);
        // The frame lays the row out before a test drags it or reads its offset.
        RunFrames();
        return list.Get<ScrollView>();
    }

    // 0 at the start and negative further on: ten cards of 200 in a view of 1000 end at -1000.
    static float Offset(const ScrollView& list) { return list.Content()->AnchoredPosition().x; }

    std::vector<std::string> heard;
};

TEST_F(InputTest, TheTopmostHitGetsTheTapEvenWhileFrozen) {
    const Hold frozen = Time::Freeze();
    const auto upper = AddButton(NewCanvas(5), "upper");
    const auto canvas = NewCanvas(0);
    AddButton(canvas, "earlier");
    const auto later = AddButton(canvas, "later");
    Tap(kMiddle);
    upper.Add<CanvasGroup>().blocksRaycasts = false;
    Tap(kMiddle);
    // The mask reaches from 55 to 105 right of the middle, so the tap misses what it shows of
    // "later" and falls through to "earlier".
    later->SetParent(canvas.AddChild("mask").Size(50, 50).At(80, 0).Masked().GetObject());
    Tap(kMiddle);
    EXPECT_THAT(heard, ElementsAre("upper", "later", "earlier"));
}

TEST_F(InputTest, APressBubblesToTheNearestHandlerAndAnyButtonSwallowsIt) {
    const auto slot = NewCanvas().AddPanel("slot");
    slot.Add<EventTrigger>().onPointerDown.Add(slot.GetObject(), [&](auto&) { heard.push_back("slot"); });
    slot.AddPanel("picture").Touchable();
    const auto button = AddButton(slot, "button");
    button.AddPanel("icon").Touchable();
    Tap({10, 10});
    Tap(kMiddle);
    Drag(kMiddle, {10, 10});  // let go elsewhere
    // A button that cannot be used still swallows the press: neither its click nor the slot's
    // handler is heard.
    slot.Add<CanvasGroup>().interactable = false;
    Tap(kMiddle);
    EXPECT_THAT(heard, ElementsAre("slot", "button"));
}

TEST_F(InputTest, ADragAlongAListScrollsItAndOneOutOfItMovesTheItem) {
    ScrollView& list = AddList(10);
    // More upwards than along the list, so the item takes the whole drag and the list stays put.
    Drag(kMiddle, kMiddle + Vec2{240, 360});
    EXPECT_THAT(heard, ElementsAre("begin", "end"));
    EXPECT_EQ(Scenes::ActiveRoot().Find("card2")->Get<Draggable>()->moved, (Vec2{240, 360}));
    EXPECT_EQ(Offset(list), 0);

    heard.clear();
    Drag(kMiddle, kMiddle + Vec2{-300, 40});
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_NEAR(Offset(list), -300, 30);
    RunSeconds(4);
    EXPECT_LT(Offset(list), -600) << "it glides on";
    EXPECT_FALSE(list.IsMoving());
}

TEST_F(InputTest, AListSpringsBackFromItsEndsAndTheWheelStopsAtThem) {
    ScrollView& list = AddList(10);
    // Past its start the list follows only in part: 400 of drag move it by 50 to 250.
    Drag(kMiddle, kMiddle + Vec2{400, 0});
    EXPECT_GT(Offset(list), 50);
    EXPECT_LT(Offset(list), 250);
    RunSeconds(1.5);
    EXPECT_FLOAT_EQ(Offset(list), 0);

    Input::Wheel(kMiddle, -50);
    RunSeconds(1);
    EXPECT_NEAR(Offset(list), -1000, 0.01);
    EXPECT_NEAR(list.NormalizedPosition().x, 1, 0.001);
}

TEST_F(InputTest, AnInterruptedDragEndsOnceAndIsNoDrop) {
    // Each way to interrupt a drag comes with what the item may hear. A destroyed item hears no
    // more after "begin", and the later release adds neither an end nor a click.
    const std::pair<std::function<void(Object&)>, std::vector<std::string>> cases[] = {
        {[&](Object&) { engine->SetFocused(false), engine->SetFocused(true); }, {"begin", "cancel"}},
        {[](Object& item) { item.SetActive(false); }, {"begin", "cancel"}},
        {[](Object& item) { item.Destroy(); }, {"begin"}},
    };
    for (const auto& [interrupt, expected] : cases) {
        heard.clear();
        const auto item = AddButton(NewCanvas(), "click");
        item.Add<Draggable>(heard);
        Input::Press(kMiddle);
        Input::Move(kMiddle + Vec2{0, 50});
        RunFrames();
        interrupt(item.GetObject());
        RunFrames();
        Input::Release(kMiddle);
        RunFrames(2);
        EXPECT_EQ(heard, expected);
    }
}

TEST_F(InputTest, TheDriverWaitsForItsTargetAndScrollsToIt) {
    // Card 700 starts some 140,000 to the right, so the driver has to scroll before it can tap. In
    // "Draggable#2" the count starts at 0.
    AddList(1000);
    Drive("tap card700");
    Drive("tap Draggable#2");
    EXPECT_THAT(heard, ElementsAre("card700", "card2"));

    heard.clear();
    const auto cover = NewCanvas(1);
    cover.AddChild("slot").At(500, 150);
    Drive("drag card1 slot");
    EXPECT_THAT(heard, ElementsAre("begin", "end"));

    cover.AddPanel("veil").Touchable();
    // Added after the veil, the button lies above it, so being disabled is what stops the tap.
    AddButton(cover, "off").At(0, 500).Disabled();
    EXPECT_THAT([&] { Drive("tap card2"); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("veil")));
    EXPECT_THAT([&] { Drive("tap off"); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("not usable")));
}

}  // namespace
