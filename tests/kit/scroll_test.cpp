/*
 * Sends simulated drags and direct calls to the scroll helpers: a pager that snaps to pages, a
 * list nested in it, functions that centre a target, and a grid that reuses a few rows of cells.
 * ScrollTest holds the canvas, the view and its content, which PagerTest and GridTest build on
 * through AddView. A test acts, lets frames run until the movement is over, and then compares
 * world rectangles, so it checks what would be seen rather than internal state.
 */
#include <map>

#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/node.h"
#include "kit/scroll/nested_scroll_rect.h"
#include "kit/scroll/scroll_snap_rect2.h"
#include "kit/scroll/scroll_to.h"
#include "kit/scroll/scroll_view_adapter.h"
#include "support/engine_test.h"

namespace {

class ScrollTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = ui::Node(Spawn()).AddCanvas("Canvas");
    }

    // With a plain child as its content.
    ui::Node AddView(Axis axis, Vec2 size) {
        const ui::Node node = ui::Node(*canvas).AddScrollView("view", axis).Size(size);
        view = node;
        content = node.AddChild("content").Size(size);
        view->SetContent(content);
        return node;
    }

    // Moves in equal steps, one for each frame, so distance over frames sets the speed: 200 in 10
    // frames is 20 a frame. The release follows the last move without a frame between them, so the
    // finger does not come to rest first.
    void Drag(Vec2 way, int frames) {
        const Vec2 from = Screen::Size() / 2;
        Input::Press(from);
        for (int frame = 1; frame <= frames; ++frame) {
            RunFrames();
            Input::Move(from + way * (static_cast<float>(frame) / frames));
        }
        Input::Release(from + way);
        // A pager's snap runs beside the glide until that has died down.
        RunSeconds(5);
    }

    Ref<Object> canvas;
    Ref<ScrollView> view;
    Ref<Transform> content;
};

class PagerTest : public ScrollTest {
protected:
    // There are always five pages and five dots; fewer icons than that give the mismatch one test
    // needs. A dot's second child is the mark that ExpectOn looks at.
    void AddPager(Axis axis, int icons = 5) {
        pager = AddView(axis, {1080, 900}).Add<ScrollSnapRect2>();
        const ui::Node bar = ui::Node(*canvas).AddRow("icons").AtBottom(100);
        for (int page = 0; page < 5; ++page) {
            content->GetObject().AddChild("page");
            if (page < icons) bar.AddImage("icon", "icons/star_off");
            Object& dot = canvas->AddChild("dot");
            dot.AddChild("back");
            dot.AddChild("mark");
            pager->pageDots.emplace_back(dot);
        }
        pager->pageSelectionIcons = bar;
        pager->selectedPage = Sprite::Load("icons/star");
        pager->unselectedPage = Sprite::Load("icons/star_off");
        pager->nextButton = ui::Node(*canvas).AddChild("next").Clickable();
        pager->prevButton = ui::Node(*canvas).AddChild("previous").Clickable();
        // The pager lays its pages out for the view's size on this event, so it has to follow the
        // wiring above, and a test that resizes the view must post it again.
        PostEvent(nullptr, EventID::ChangeCamera);
        RunFrames();
    }

    void ExpectOn(int page) {
        EXPECT_EQ(pager->CurrentPageIndex(), page);
        EXPECT_EQ(content->GetObject().Child(page).GetTransform().WorldRect(),
                  view->GetTransform().WorldRect());
        for (int k = 0; k < 5; ++k) EXPECT_EQ(pager->pageDots[k]->Child(1).ActiveSelf(), k == page);
        EXPECT_EQ(pager->prevButton->ActiveSelf(), page != 0);
        EXPECT_EQ(pager->nextButton->ActiveSelf(), page != 4);
    }

    Ref<ScrollSnapRect2> pager;
};

TEST_F(PagerTest, AFastSwipeTurnsThePageAndASlowDragSnapsToTheNearest) {
    AddPager(Axis::Horizontal);
    // The pages are laid out about the content's middle, which is page 2, so page 0 is in view
    // when the content is moved right by 2 * 1080.
    EXPECT_EQ(content->AnchoredPosition().x, 2160);
    // Each drag starts on the page where the last one ended. A quick 200 turns one page, but not
    // back past page 0. The same 200 over 30 frames, or a quick flick of just 90, falls back to
    // page 1. A pull of 2300 is 2.13 pages and lands on 3, the nearest. A slow 600 is more than
    // half of 1080 and goes back one page, and a quick 500 does so without reaching half.
    const struct {
        float way;
        int frames;
        int page;
    } drags[] = {{200, 10, 0},   {-200, 10, 1}, {-200, 30, 1}, {-90, 3, 1},
                 {-2300, 10, 3}, {600, 40, 2},  {500, 4, 1}};
    for (const auto& drag : drags) {
        SCOPED_TRACE(drag.way);
        Drag({drag.way, 0}, drag.frames);
        ExpectOn(drag.page);
        EXPECT_EQ(pager->pageSelectionIcons->GetObject().Child(drag.page).Get<Image>()->GetSprite(),
                  pager->selectedPage);
    }

    pager->nextButton->Get<Button>()->onClick.Emit();
    // The view is resized before the turn to page 2 has had a frame, so the pager has to end on
    // that page at the new size.
    view->GetTransform().SetSize({700, 500});
    PostEvent(nullptr, EventID::ChangeCamera);
    RunSeconds(1);
    ExpectOn(2);
}

// The swipe's glide goes on beside the snap, which stops it only once it has arrived.
TEST_F(PagerTest, TheSnapStopsTheGlideWhenItArrives) {
    AddPager(Axis::Horizontal);
    const Vec2 from = Screen::Size() / 2;
    Input::Press(from);
    for (int frame = 1; frame <= 6; ++frame) {
        RunFrames();
        Input::Move(from - Vec2{40.f * frame, 0});
    }
    Input::Release(from - Vec2{240, 0});
    RunFrames(2);
    // Two frames after the release the swipe's own speed is still there, which shows that the snap
    // has not cut it off at its start.
    EXPECT_LT(view->Velocity().x, -100);

    RunSeconds(5);
    ExpectOn(1);
    EXPECT_EQ(view->Velocity(), Vec2{});
}

TEST_F(PagerTest, PagesUpwardsAndKeepsItsDotsWhenTheIconsDoNotMatch) {
    AddPager(Axis::Vertical, 3);
    EXPECT_EQ(Logged(Log::Level::Warning, "Different count of pages and selection icons"), 1);
    Drag({0, 200}, 10);
    ExpectOn(1);
    // A slow drag of 600 is past half of the 900 high page, so the nearest page is the next one.
    Drag({0, 600}, 40);
    ExpectOn(2);
}

TEST_F(PagerTest, ANestedViewHandsOverDragsAcrossItsAxis) {
    AddPager(Axis::Horizontal);
    const ui::Node page = content->GetObject().Child(0).AddChild("list", [&](ui::Node list) {
        // The list scrolls vertically and passes sideways drags to the pager's view, so the larger
        // part of a drag decides who takes it: (-170, 200) moves the list, (-200, 170) turns the
        // page.
        auto& nested = list.Stretch().Touchable().Add<NestedScrollRect>();
        nested.horizontal = false;
        nested.m_parentScrollRect = view;
        nested.SetContent(&list.AddChild("items").Size(1080, 5000).GetTransform());
    });
    const Transform& items = *page.Get<NestedScrollRect>().Content();

    Drag({-170, 200}, 5);
    const float scrolled = items.AnchoredPosition().y;
    EXPECT_GT(scrolled, 100);
    ExpectOn(0);
    // At 0.5 the list is centred and its y is 0. Finding 0 again after the drag shows that the
    // list took none of it.
    page.Get<NestedScrollRect>().SetVerticalNormalizedPosition(0.5f);
    Drag({-200, 170}, 5);
    EXPECT_EQ(items.AnchoredPosition().y, 0);
    ExpectOn(1);
}

TEST_F(ScrollTest, CentresATargetByTweenAtOnceOrByRoutine) {
    AddView(Axis::Vertical, {600, 600});
    view->horizontal = true;
    // The item lies at least 300, half of the view, from each edge of the content, so it can reach
    // the centre without the scroll being stopped at a border.
    content->SetSize({3000, 3000});
    Transform& item = ui::Node(content->GetObject())
                          .AddChild("item")
                          .Size(50, 50)
                          .At(ui::kTopLeft, 1000, -2000)
                          .GetTransform();
    const auto offCentre = [&] { return (item.Position() - view->GetTransform().Position()).Length(); };

    ScrollRectExtension::ScrollHorizontalTo(*view, &item, 0.3f);
    ScrollRectExtension::ScrollVerticalTo(*view, &item, 0.3f);
    RunSeconds(0.4);
    EXPECT_LT(offCentre(), 0.01);
    EXPECT_THROW(ScrollRectExtension::ScrollVerticalTo(*view, static_cast<Transform*>(nullptr), 1),
                 std::invalid_argument);

    // At twice the scale, the functions have to reckon with the content's scaled size. The point
    // lies far beyond the upper left, so the position is held at that corner, (0, 1).
    content->SetScale(2);
    ScrollViewFocusFunctions::FocusAtPoint(*view, {-500, 9000});
    EXPECT_EQ(view->NormalizedPosition(), (Vec2{0, 1}));
    const float whole = offCentre();
    view->StartRoutine(ScrollViewFocusFunctions::FocusOnItemRoutine(view, item, 2));
    RunSeconds(0.25);
    // At speed 2 the move takes half a second. Halfway through, a quarter of the distance is left,
    // as (1 - 0.5) squared gives, where an even move would leave half.
    EXPECT_NEAR(offCentre() / whole, 0.25, 0.02);
    RunSeconds(0.3);
    EXPECT_LT(offCentre(), 0.01);
}

class GridTest : public ScrollTest {
protected:
    void SetUp() override {
        ScrollTest::SetUp();
        grid = AddView(Axis::Vertical, {700, 450}).Add<ScrollViewAdapter>();
        grid->m_scrollRect = view;
        grid->m_templateCell = {"cell", [this](Object&) { ++cellsMade; }};
        grid->m_padding = {5, 20, 30};
        grid->m_spacing = {10, 10.3f};
        // ExpectWhole walks the rows in child order and wants rising indices, which holds only if
        // rows that are reused also move among their siblings.
        grid->m_updateSiblingIndex = true;
        // The name carries the cell's index to ExpectWhole, which reads it back as a number.
        grid->m_SetCellValue.Add(*grid, [](Object& cell, int index) { cell.SetName(std::to_string(index)); });
    }

    void Fill(int total) {
        grid->SetTotalCell(total);
        grid->UpdateCellValueAllRow();
    }

    // Every cell that belongs in the view is there, in its own place, and there is none past the total.
    void ExpectWhole(int total) {
        std::map<int, Rect> cells;
        for (const Object* row : content->GetObject().Children()) {
            for (const Object* cell : row->Children()) {
                if (!cell->ActiveSelf()) continue;
                const int index = std::stoi(cell->Name());
                // An index that must exceed the last one seen rules out duplicates as well as
                // wrong order.
                EXPECT_TRUE(index < total && (cells.empty() || index > cells.rbegin()->first)) << index;
                cells[index] = cell->GetTransform().WorldRect();
            }
        }
        for (int index = 0; index < total; ++index) {
            // Six cells fit across 700, each 100 wide with a gap of 10, and rows are 110.3 apart.
            // Cell 8 is in column 2 of row 1: x = 5 + 220 = 225 and y = -120 - 110.3 = -230.3.
            const Vec2 corner = content->Position() + Vec2{5.f + index % 6 * 110, -120 - index / 6 * 110.3f};
            if (!Rect{corner, corner + Vec2{100, 100}}.Overlaps(view->GetTransform().WorldRect())) continue;
            ASSERT_LT((cells[index].min - corner).Length(), 0.5) << "cell " << index;
        }
    }

    Ref<ScrollViewAdapter> grid;
    int cellsMade = 0;
};

TEST_F(GridTest, AFewRowsShowEveryCellHoweverFastTheViewMoves) {
    Fill(3002);
    // Goes to the last cell, to one in the middle and to the first. Each move takes 0.2 s and is
    // checked on every frame, so a row filled a frame late would be noticed.
    for (const int cell : {3001, 700, 0}) {
        grid->ScrollVerticalToCell(cell, 0.2f);
        for (int frame = 0; frame < 15; ++frame) {
            RunFrames();
            ExpectWhole(3002);
        }
    }
    Drag({0, 400}, 3);
    // The 501 rows leave about 54860 to scroll, of which 0.02 is some 1097. The drag covers 400,
    // so the glide after it has carried the view the rest of the way.
    EXPECT_LT(view->NormalizedPosition().y, 0.98);
    ExpectWhole(3002);
    grid->SetVerticalNormalizedPosition(0);
    ExpectWhole(3002);
    // The 450 high view touches at most five rows at a time, and seven rows of six serve all 3002
    // cells.
    EXPECT_EQ(cellsMade, 7 * 6);
}

TEST_F(GridTest, ScrollsBackWhenTheTotalShrinks) {
    Fill(600);
    grid->SetVerticalNormalizedPosition(0);
    // 62 cells make 11 rows, still taller than the view, which comes to rest at the new bottom, 0.
    // 14 cells make 3 rows, 380.9 high with the padding, which fit whole, so the position is 1.
    for (const int total : {62, 14}) {
        Fill(total);
        RunSeconds(1.5);
        ExpectWhole(total);
        EXPECT_NEAR(view->NormalizedPosition().y, total == 62 ? 0 : 1, 1e-3);
    }
    EXPECT_NEAR(content->Size().y, 3 * 110.3f + 50, 1e-3);
}

}  // namespace
