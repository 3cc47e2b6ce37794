/*
 * Builds small trees of nodes, lets a frame lay them out and compares the resulting rectangles
 * with numbers worked out by hand. Positions are in canvas units, with y growing upwards from the
 * bottom left. Labels are asked directly through Laid, without a frame in between. The last test
 * projects points through a Camera onto the same screen.
 */
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/node.h"
#include "support/engine_test.h"

namespace {

class LayoutTest : public EngineTest {
protected:
    // The window size is static and would otherwise carry over into later tests of the process.
    ~LayoutTest() override { Screen::SetWindowSize({540, 960}); }

    ui::Node NewCanvas() { return ui::Node(Spawn()).AddCanvas("Canvas"); }
    static Rect PlaceOf(ui::Node node) { return node.GetTransform().WorldRect(); }
};

TEST_F(LayoutTest, TheCanvasGrowsWithTheWindowUntilItIsBoxed) {
    const auto canvas = NewCanvas();
    // The shorter fit sets the scale: 540 wide becomes 1080, so 1200 high becomes 2400. A height
    // of 2000 would give 4000 and is cut to 2520; a width of 1920 would give 3840 and is cut to
    // 1440.
    const std::pair<Vec2, Vec2> cases[] = {{{540, 960}, {1080, 1920}},
                                           {{540, 1200}, {1080, 2400}},
                                           {{540, 2000}, {1080, 2520}},
                                           {{1920, 960}, {1440, 1920}}};
    for (const auto& [window, size] : cases) {
        Screen::SetWindowSize(window);
        RunFrames();
        EXPECT_EQ(PlaceOf(canvas), (Rect{{}, size}));
        EXPECT_EQ(Screen::FromWindow(window / 2), size / 2);
    }
    canvas.Add<CanvasScaler>().referenceResolution = {720, 1280};
    RunFrames();
    // The screen is still 1440 wide from the last case, twice 720, so 1920 of height make 960
    // units.
    EXPECT_EQ(canvas.GetTransform().Size(), (Vec2{720, 960}));
    EXPECT_EQ(PlaceOf(canvas), (Rect{{}, {1440, 1920}}));
}

TEST_F(LayoutTest, ARowFollowsItsChildren) {
    const auto row = NewCanvas().AddRow("row").AtBottom(200).Spacing(20);
    const auto first = row.AddChild("first").Size(100, 100).Pivot(ui::kTopLeft);
    const auto second = row.AddChild("second").Size(200, 50);
    RunFrames();
    // The children take 100 + 20 + 200 = 320 of 1080, which leaves 380 on either side. The pivot
    // of the first does not shift it.
    EXPECT_EQ(PlaceOf(first), (Rect{{380, 50}, {480, 150}}));
    EXPECT_EQ(PlaceOf(second), (Rect{{500, 75}, {700, 125}}));

    second.GetTransform().SetSize({400, 50});
    RunFrames();
    EXPECT_EQ(PlaceOf(first).min.x, 280);
    first.Hidden();
    RunFrames();
    EXPECT_EQ(PlaceOf(second).Center().x, 540);
}

TEST_F(LayoutTest, AGridFillsItsLanesAndGrowsDownwards) {
    const auto list = NewCanvas().AddScrollView("list", Axis::Vertical);
    const auto grid = list.AddGrid("grid", {300, 200}).Spacing(20).Padding(10).AsContent();
    for (int i = 0; i < 7; ++i) grid.AddChild("cell");
    RunFrames();
    // Three cells fit across. Seven make three rows: 3 * 200 + 2 * 20 + 2 * 10 = 660 down from
    // 1920.
    EXPECT_EQ(PlaceOf(grid), (Rect{{0, 1260}, {1080, 1920}}));
    // Second row, second lane. The lanes take 940 of 1060, so half of the 120 left over moves
    // them: 10 + 60 + 320 = 390.
    EXPECT_EQ(PlaceOf(grid->Child(4)), (Rect{{390, 1490}, {690, 1690}}));
}

TEST_F(LayoutTest, TextWrapsAndThenShrinksToItsRectangle) {
    const auto node = NewCanvas().AddLabel("label", "Drag a friend onto the stage", 60).Size(1000, 200);
    Label& label = node.Get<Label>();
    EXPECT_EQ(label.Laid().LineCount(), 1);
    node.Size(600, 200);
    EXPECT_EQ(label.Laid().LineCount(), 2);
    EXPECT_EQ(label.Laid().FontSize(), 60);

    for (const Vec2 size : {Vec2{600, 50}, Vec2{90, 900}, Vec2{200, 100}}) {
        node.Size(size);
        const Rect text = label.Laid().Bounds();
        // The text lies wholly inside the rectangle, yet fills over nine tenths of it one way.
        EXPECT_EQ(text.Intersection(node.GetTransform().LocalRect()), text);
        EXPECT_GT(std::max(text.Width() / size.x, text.Height() / size.y), 0.9f)
            << "shrunk more than it had to";
    }
}

TEST_F(LayoutTest, ColourTagsNestAndAnythingElseIsText) {
    Label& label = NewCanvas()
                       .AddLabel("label", "a<color=#ff0000>b<color=#00000000>c</color>d</color>e", 40)
                       .Get<Label>();
    std::vector<std::optional<Color>> colors;
    for (const auto& letter : label.Laid().Letters()) colors.push_back(letter.color);
    const Color red = Color::Hex(0xff0000);
    EXPECT_THAT(colors, testing::ElementsAre(std::nullopt, red, kClear, red, std::nullopt));

    // A broken tag counts letter by letter. é is one letter of two bytes, and the stray byte after
    // it counts as another.
    const std::pair<const char*, std::size_t> cases[] = {
        {"<color=#ff>", 11}, {"<color=#ff0000", 14}, {"é\xc3", 2}};
    for (const auto& [text, letters] : cases) {
        label.SetText(text);
        EXPECT_EQ(label.Laid().Letters().size(), letters) << text;
    }
}

TEST_F(LayoutTest, ACameraProjectsOntoTheScreen) {
    Camera& camera = SpawnWith<Camera>();
    EXPECT_EQ(camera.WorldToScreenPoint({2.5f, 5, 0}), (Vec2{1020, 1920}));
    camera.orthographic = false;
    camera.fieldOfView = 90;
    // Ten up at a distance of 20 is half of what 90 degrees show above the middle: 960 + 480.
    EXPECT_NEAR(camera.WorldToScreenPoint({0, 10, 10}).y, 1440, 0.01);
}

}  // namespace
