/*
 * Draws small scenes and reads them back as pixels, mostly through ColorsAt, which turns chosen
 * points into a string of letters. Pictures are painted into a Bitmap, encoded as PNG and decoded
 * again by Sprite, so they take the path of a download. Other tests look at what drawing costs:
 * bytes held by a sprite, draw calls, allocations and atlas pages. Sprites let go of levels only
 * while frames run, which is why some tests run 4 s before they count.
 */
#include "engine/platform/files.h"
#include "engine/render/atlas.h"
#include "engine/ui/node.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/view.h"
#include "support/engine_test.h"

namespace {

using testing::HasSubstr;

constexpr Color kRed = Color::Hex(0xff0000);
constexpr Color kBlue = Color::Hex(0x0000ff);

class RenderTest : public EngineTest {
protected:
    // The black backdrop fills the canvas, so a spot that nothing covers reads as K, and a second
    // canvas hides what the first one drew.
    ui::Node NewCanvas() {
        const auto canvas = ui::Node(Spawn()).AddCanvas("Canvas");
        canvas.AddBox("backdrop", kBlack);
        return canvas;
    }

    std::string PngOf(const Bitmap& bitmap) {
        // Each call overwrites the same file, so only the returned bytes are kept.
        const std::string path = options.dataFolder + "/picture.png";
        bitmap.SavePng(path);
        return Files::Read(path);
    }
    Sprite SpriteOf(const Bitmap& bitmap) { return Sprite::Decode(PngOf(bitmap)); }

    // The colours at those offsets from the middle of the screen, each as a letter: K, R, B, W or ? for
    // others.
    std::string ColorsAt(std::initializer_list<Vec2> offsets) {
        // The frame takes up changes made since the last one, so callers need not run one
        // themselves.
        RunFrames();
        const Bitmap shot = Screenshot();
        std::string letters;
        for (const Vec2 offset : offsets) {
            // The window has half the size of the canvas, and rows of a bitmap count downwards:
            // the offset {96, 96} is read at (318, 432). Colours must match exactly, so points
            // belong well inside an area, away from blended edges.
            const Color color = shot.At(270 + offset.x / 2, 480 - offset.y / 2).ToColor();
            letters += color == kBlack   ? 'K'
                       : color == kRed   ? 'R'
                       : color == kBlue  ? 'B'
                       : color == kWhite ? 'W'
                                         : '?';
        }
        return letters;
    }
};

TEST_F(RenderTest, MasksCutAndGroupsFade) {
    const auto canvas = NewCanvas();
    const auto mask = canvas.AddChild("mask").Size(200, 200).Masked();
    const auto box = mask.AddBox("box", kRed).Size(600, 600).Rotate(30);
    // The mask ends 100 from the middle, so 96 is inside and 104 outside. The box is large enough
    // to cover all of it even when turned.
    EXPECT_EQ(ColorsAt({{96, 96}, {104, 0}, {0, -104}}), "RKK");
    box.Get<Image>().maskable = false;
    EXPECT_EQ(ColorsAt({{104, 0}}), "R");

    mask.Opacity(0.5f);
    box.Get<Image>().SetAlpha(0.5f);
    RunFrames();
    // Half of the group times half of the image leaves a quarter of 255 over black, about 64.
    EXPECT_NEAR(Screenshot().At(270, 480).r, 64, 1);
}

TEST_F(RenderTest, FillsShowTheirShare) {
    using enum Image::Fill;
    const auto box = NewCanvas().AddBox("box", kRed).Size(400, 400);
    // The letters go clockwise from the upper right quarter. From the left, 0.4 of 400 ends at -40
    // and takes in both points at -100. Clockwise from the top, 0.7 is 252 degrees and passes the
    // points at 45, 135 and 225, but not the one at 315.
    const std::tuple<Image::Fill, float, const char*> cases[] = {
        {FromLeft, 0.4f, "KKRR"},          {FromRight, 0.4f, "RRKK"}, {FromBottom, 0.4f, "KRRK"},
        {FromTop, 0.4f, "RKKR"},           {Clockwise, 0.2f, "RKKK"}, {Clockwise, 0.7f, "RRRK"},
        {CounterClockwise, 0.45f, "KKRR"}, {Clockwise, 0, "KKKK"}};
    for (const auto& [fill, amount, quarters] : cases) {
        box.Filled(fill, amount);
        EXPECT_EQ(ColorsAt({{100, 100}, {100, -100}, {-100, -100}, {-100, 100}}), quarters);
    }
}

TEST_F(RenderTest, ADownloadedPictureIsUprightAndFitsAsAsked) {
    EXPECT_FALSE(Sprite::Decode("\x89PNG but not really"));
    // Blue, with its top left quarter red.
    Bitmap picture(200, 100, Color32::From(kBlue));
    for (int i = 0; i < 100 * 50; ++i) picture.At(i % 100, i / 100) = Color32::From(kRed);
    const auto image = NewCanvas().AddImage("image", SpriteOf(picture)).Size(400, 400);
    EXPECT_EQ(ColorsAt({{-190, 190}, {190, 190}, {-190, -190}}), "RBB");
    image.Contain();
    // Twice as wide as high, the picture fits as 400 x 200, so 190 above the middle is backdrop
    // and 90 is picture.
    EXPECT_EQ(ColorsAt({{-190, 190}, {-190, 90}, {-190, -90}}), "KRB");
    image.Cover();
    // Covering the box makes it 800 x 400, and what stands out beyond 200 is cut off.
    EXPECT_EQ(ColorsAt({{-190, 190}, {-210, 190}}), "RK");
    // From a smaller level, made along with the picture.
    NewCanvas().AddImage("small", SpriteOf(picture)).Size(48, 48);
    EXPECT_EQ(ColorsAt({{-18, 18}, {18, 18}, {-18, -18}, {40, 0}}), "RBBK");
}

TEST_F(RenderTest, ADownloadedPictureIsShrunkToTheMostThatItIsDrawnAt) {
    // Blue, with its top left quarter red.
    const auto quartered = [](int width, int height) {
        Bitmap picture(width, height, Color32::From(kBlue));
        for (int y = 0; y < height / 2; ++y) std::fill_n(&picture.At(0, y), width / 2, Color32::From(kRed));
        return picture;
    };
    // The least of its shape that covers the box, whichever way it is fitted there; never grown.
    const std::tuple<Vec2, Vec2, Vec2> cases[] = {
        {{2000, 2000}, {190, 190}, {190, 190}},
        {{2000, 1000}, {190, 190}, {380, 190}},
        {{1000, 2000}, {900, 515}, {900, 1800}},
        {{150, 100}, {190, 190}, {150, 100}},
        {{300, 200}, {}, {300, 200}},
    };
    for (const auto& [size, cover, kept] : cases) {
        const Sprite sprite = Sprite::Decode(PngOf(quartered(size.x, size.y)), cover);
        EXPECT_EQ(sprite.Size(), kept) << size.x << " x " << size.y;
    }

    // It looks as it did, each pixel the mean of those that it stands for.
    const Sprite shrunk = Sprite::Decode(PngOf(quartered(2000, 1000)), {190, 190});
    // 380 x 190 pixels stay below 400 x 200. Each smaller level has a quarter of the pixels of the
    // one before, so all of them together add at most a third.
    EXPECT_LT(shrunk.HeldBytes(), 400u * 200 * sizeof(Color32) * 4 / 3);
    const auto image = NewCanvas().AddImage("image", shrunk).Size(400, 400);
    EXPECT_EQ(ColorsAt({{-190, 190}, {190, 190}, {-190, -190}}), "RBB");
    image.Contain();
    EXPECT_EQ(ColorsAt({{-190, 190}, {-190, 90}, {-190, -90}}), "KRB");

    // Red beside clear: its mean is a fainter red, not a darker one.
    Bitmap stripes(400, 400);
    // The width is even, so every other pixel gives red columns beside clear ones, and each pixel
    // of the half-sized picture averages one of either.
    for (int i = 0; i < 400 * 400; i += 2) stripes.pixels[i] = Color32::From(kRed);
    const std::string path = options.dataFolder + "/shrunk.png";
    Sprite::Decode(PngOf(stripes), {200, 200}).SavePng(path);
    const Color32 mean = Bitmap::ReadPng(path).At(100, 100);
    EXPECT_NEAR(mean.a, 128, 1);
    // Full red at this alpha has r equal to a, as colour is stored multiplied by alpha; a darkened
    // red would have less.
    EXPECT_NEAR(mean.r, mean.a, 1);
}

// Past the budget a picture is refused, until those kept let go of pixels that they no longer draw.
TEST_F(RenderTest, DownloadedPicturesKeepToOneBudget) {
    // Some 31 MB each, with its smaller levels: two fit, with room for icons beside them.
    const std::string large = PngOf(Bitmap(2400, 2400, Color32::From(kWhite)));
    std::vector<Sprite> kept;
    // Ends at the first refusal or at five pictures. The check for fewer than five below therefore
    // proves that one was refused.
    for (Sprite sprite; kept.size() < 5 && (sprite = Sprite::Decode(large));) kept.push_back(sprite);
    ASSERT_FALSE(kept.empty());
    ASSERT_LT(kept.size(), 5u);
    std::size_t held = 0;
    for (const Sprite& sprite : kept) held += sprite.HeldBytes();
    EXPECT_LE(held, Sprite::kDownloadBudget);
    EXPECT_EQ(Logged(Log::Level::Warning, "is not kept"), 1);
    EXPECT_TRUE(Sprite::Decode(large, {190, 190})) << "an icon still fits";

    NewCanvas().AddImage("image", kept.front()).Size(200, 200);
    // Levels are given up over time, so the picture has to be on screen for a while before there
    // is room.
    RunSeconds(4);
    EXPECT_TRUE(Sprite::Decode(large)) << "room once a picture drawn small lets go of its finer levels";
    // This was the last handle to that picture, as the image on the canvas shows the first one.
    kept.back() = {};
    EXPECT_TRUE(Sprite::Decode(large)) << "room once a picture has gone";
}

TEST_F(RenderTest, ADownloadedPictureKeepsOnlyTheLevelsThatItIsDrawnAt) {
    Bitmap picture(512, 512, Color32::From(kBlue));
    for (int i = 0; i < 256 * 256; ++i) picture.At(i % 256, i / 256) = Color32::From(kRed);
    const Sprite sprite = SpriteOf(picture);
    // A fifth of a pixel to the picture's: its third level, a quarter of its size.
    const auto image = NewCanvas().AddImage("image", sprite).Size(205, 205);
    RunSeconds(4);
    EXPECT_EQ(sprite.HeldBytes(), 128u * 128 * sizeof(Color32));

    // Smaller, it is made from what is kept; larger, what is kept stands in.
    image.Size(50, 50);
    EXPECT_EQ(ColorsAt({{-12, 12}, {12, 12}, {12, -12}, {40, 0}}), "RBBK");
    image.Size(800, 800);
    EXPECT_EQ(ColorsAt({{-200, 200}, {200, 200}, {-200, -200}}), "RBB");
    // Drawing it larger does not bring the finer levels back.
    EXPECT_EQ(sprite.HeldBytes(), 128u * 128 * sizeof(Color32));
}

TEST_F(RenderTest, PicturesPaintedTogetherOnHelpersEachLandInTheirPlace) {
    const auto canvas = NewCanvas();
    const std::pair<Color, Vec2> pictures[] = {
        {kRed, {-250, 250}}, {kBlue, {250, 250}}, {kWhite, {-250, -250}}, {kRed, {250, -250}}};
    // All four are added before ColorsAt runs a frame, so they come up for painting together. They
    // end 50 short of the middle, which stays black.
    for (const auto& [color, place] : pictures)
        canvas.AddImage("picture", SpriteOf(Bitmap(600, 600, Color32::From(color))))
            .Size(400, 400)
            .At(place.x, place.y);
    EXPECT_EQ(ColorsAt({{-250, 250}, {250, 250}, {-250, -250}, {250, -250}, {0, 0}}), "RBWRK");
}

TEST_F(RenderTest, APictureThatWouldUnpackTooLargeIsRefused) {
    using namespace std::string_literals;
    // One grey block under a header of any size, which the decoder would pad out.
    const auto squareJpeg = [](int side) {
        // The side goes in as two bytes, high one first: 300 becomes 1 and 44. Built from a list
        // of characters, the string keeps a zero byte.
        const std::string size{static_cast<char>(side >> 8), static_cast<char>(side)};
        return "\xff\xd8\xff\xdb\x00\x43\x00"s + std::string(64, 1) + "\xff\xc0\x00\x0b\x08"s + size + size +
               "\x01\x01\x11\x00\xff\xc4\x00\x14\x00\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
               "\x00\x00\x00\x00\xff\xc4\x00\x14\x10\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
               "\x00\x00\x00\x00\xff\xda\x00\x08\x01\x01\x00\x00\x3f\x00\x3f\xff\xd9"s;
    };
    EXPECT_EQ(Sprite::Decode(squareJpeg(300)).Size(), (Vec2{300, 300}));
    // Only a few hundred bytes long, but 6000 x 6000 pixels of four bytes would take 144 MB.
    EXPECT_FALSE(Sprite::Decode(squareJpeg(6000)));
}

TEST_F(RenderTest, ASlicedSpriteKeepsItsCornersAndHasNoSeams) {
    // With odd sizes the edges fall between pixels, where a gap between the slices would show.
    NewCanvas().AddImage("panel", "ui/rounded").Size(901, 1501);
    EXPECT_EQ(ColorsAt({{-448, 748}, {-400, 700}, {0, 746}}), "KWW");
    const Bitmap shot = Screenshot();
    // The panel reaches from about 45 to 495 in window pixels, so this row stays inside it.
    for (int x = 50; x < 490; ++x) ASSERT_EQ(shot.At(x, 480).r, 255) << x;
}

TEST_F(RenderTest, TextIsPaintedOverItsOutline) {
    NewCanvas().AddLabel("label", "I", 400).Outline(30, kRed);
    // White in the letter itself, red beside, above and below it, and backdrop beyond the outline.
    EXPECT_EQ(ColorsAt({{0, 0}, {40, 0}, {0, 156}, {0, -156}, {70, 0}}), "WRRRK");
}

TEST_F(RenderTest, ALongListCostsOnlyWhatIsInSight) {
    const auto list = NewCanvas().AddScrollView("list", Axis::Horizontal).Size(1000, 400);
    const auto grid = list.AddGrid("grid", {200, 200}, Axis::Horizontal).AsContent();
    for (int i = 0; i < 1000; ++i) {
        const auto card = grid.AddImage("card", "ui/rounded").Tint(i == 999 ? kRed : kBlue);
        card.AddLabel("name", "Mix", 30).AtTop(40).Outline(3, kBlack);
    }
    // The frames here and the second of scrolling come before the count, so what is set up once is
    // not counted as a cost of each frame.
    RunFrames(2);
    list.Get<ScrollView>().SetVelocity({-3000, 0});
    RunSeconds(1);
    EXPECT_THAT(Drive("wait 0.5\nstats"), HasSubstr("draw_calls=1 allocations=0"));
    // Two rows of five columns fill the view, so about a dozen cards are in sight out of 1000.
    EXPECT_LT(View::Collect().size(), 40u);

    list.Get<ScrollView>().SetHorizontalNormalizedPosition(1);
    // Cards fill each column downwards, so the last one, the red card 999, sits at the lower right
    // with 998 above it. 520 is beyond the edge of the list.
    EXPECT_EQ(ColorsAt({{400, -100}, {400, 100}, {-400, -100}, {520, -100}}), "RBBK");
}

TEST_F(RenderTest, TheAtlasStaysOnePageAndRightWhilePicturesComeAndGo) {
    const auto canvas = NewCanvas();
    canvas.AddImage("steady", SpriteOf(Bitmap(64, 64, Color32::From(kBlue)))).At(0, 800);
    Image& image = canvas.AddImage("changing", Sprite()).Get<Image>();
    for (int i = 0; i < 60; ++i) {  // twice what a page holds
        // Four heights take turns, so a freed place does not simply fit the next picture.
        image.SetSprite(SpriteOf(Bitmap(500, 200 + i % 4 * 80, Color32::From(i % 2 ? kRed : kWhite))));
        image.SetNativeSize();
        image.GetTransform().SetScale(2);
        RunFrames();
        // One batch means that the blue picture and the changing one are drawn from the same page.
        ASSERT_EQ(engine->Drawn().Batches().size(), 1u);
        if (i % 7 == 0) {
            // Blue must still be right after others were moved in and out around it. An interval
            // of 7 is odd, so red and white both get their turn.
            ASSERT_EQ(ColorsAt({{0, 0}, {0, 800}}), i % 2 ? "RB" : "WB");
        }
    }
    EXPECT_EQ(Atlas::Shared().Pages().size(), 1u);
}

}  // namespace
