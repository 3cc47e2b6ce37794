/*
 * Exercises the typewriter, the dialog, the particle group and the picture converter, each spawned
 * into a test engine with its parts filled in by hand. The first two are checked through their
 * callbacks as much as through what they show, since a callback may itself start a new writer or
 * reopen the dialog. The converter test follows a picture from its node tree to a canvas and on to
 * PNG files, which it decodes again.
 */
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/render/bitmap.h"
#include "engine/ui/node.h"
#include "kit/tools/convert_to_canvas.h"
#include "kit/widgets/dialog_message.h"
#include "kit/widgets/sorting_order_particle.h"
#include "kit/widgets/text_writer_manager.h"
#include "support/engine_test.h"

namespace {

using ToolsTest = EngineTest;

TEST_F(ToolsTest, TheTypewriterRevealsWholeCharacters) {
    SpawnWith<TextWriterManager>();
    Label& label = SpawnWith<Label>();
    int completions = 0;
    const auto writer =
        TextWriterManager::AddWriterStatic(label, "é♪c", 0.1f, true, false, [&] { ++completions; });
    RunFrames();
    // The unrevealed tail stays in the label inside a fully transparent colour tag. Both é and ♪
    // take several bytes in UTF-8, so a cut made by bytes could split them.
    EXPECT_EQ(label.Text(), "é<color=#00000000>♪c</color>");
    RunSeconds(0.1);
    EXPECT_EQ(label.Text(), "é♪<color=#00000000>c</color>");
    RunSeconds(1);
    // The writer has already finished by now, so this call must not report completion a second
    // time.
    writer->WriteAllAndDestroy();
    EXPECT_EQ(completions, 1);
}

TEST_F(ToolsTest, WritersMayBeReplacedChainedAndOutliveTheirLabel) {
    SpawnWith<TextWriterManager>();
    Label& label = SpawnWith<Label>();
    const auto write = [&](std::string text, float seconds, Callback<> then) {
        return TextWriterManager::AddWriterStatic(label, text, seconds, false, true, then);
    };
    write("replaced", 0.1f, [] { FAIL(); });
    // Replaces the writer above before it ends, so that one's callback must stay silent. An empty
    // text still completes, and its callback adds a writer to the same label from within the
    // completion.
    write("", 0.1f, [&] { write("chained", 0, nullptr); });
    RunSeconds(2);
    EXPECT_EQ(label.Text(), "chained");

    write("skipped", 1, [&] { write("next", 0, nullptr); })->WriteAllAndDestroy();
    // The full text appears at once, while the writer added by the callback needs a frame before
    // it shows anything.
    EXPECT_EQ(label.Text(), "skipped");
    RunFrames();
    EXPECT_EQ(label.Text(), "next");

    write("orphan", 0.1f, [] { FAIL(); });
    label.GetObject().Destroy();
    RunSeconds(2);
}

TEST_F(ToolsTest, ADialogRunsTheActionsOfItsLatestOpening) {
    DialogMessage& dialog = SpawnWith<DialogMessage>();
    for (auto* object : {&dialog.dialogPanel, &dialog.okObj, &dialog.yesObj, &dialog.noObj})
        *object = Spawn();
    for (auto* label : {&dialog.tileText, &dialog.messageText, &dialog.noText, &dialog.yesText})
        *label = SpawnWith<Label>();

    std::string answers;
    const auto sure = [&] {
        answers += "yes ";
        // Reopens the dialog from inside its own button press. The press must not hide the dialog,
        // or drop the new action, once this returns.
        dialog.OpenDialog("Done", "All gone.", [&] { answers += "ok"; });
    };
    dialog.OpenDialog("Clear?", "Everything?", "No", "Yes", sure, [&] { answers += "no "; });
    EXPECT_TRUE(dialog.noObj->ActiveSelf() && !dialog.okObj->ActiveSelf());
    dialog.OnPressCancelButton();
    dialog.OnPressOkButton();
    EXPECT_TRUE(dialog.dialogPanel->ActiveSelf() && dialog.okObj->ActiveSelf() &&
                !dialog.yesObj->ActiveSelf());
    dialog.OnPressCloseButton();
    EXPECT_FALSE(dialog.dialogPanel->ActiveSelf());
    // Closing does not run the action of the second opening, so "ok" is missing.
    EXPECT_EQ(answers, "no yes ");
}

TEST_F(ToolsTest, ParticleSettingsReachEveryRenderer) {
    auto& group = SpawnWith<SortingOrderParticle>();
    group.listParticleRender = {SpawnWith<ParticleRenderer>(), SpawnWith<ParticleRenderer>()};
    group.SetSortingOrder(4);
    group.SetMask(MaskInteraction::VisibleOutsideMask);
    EXPECT_EQ(group.listParticleRender[1]->sortingOrder, 4);
    EXPECT_EQ(group.listParticleRender[0]->maskInteraction, MaskInteraction::VisibleOutsideMask);
}

TEST_F(ToolsTest, ALayeredPictureBecomesACanvasAndFiles) {
    const ui::Node picture = Spawn();
    picture.AddImage("hand_12", "ui/hand").At(30, 40);
    picture.AddChild("group").At(100, 0).AddImage("../star_", "icons/star");

    ConvertToCanvas converter(picture.GetObject());
    converter.SetDirectory(Device::DataFolder() + "/out/sprites");
    const Object& root = converter.Convert({1080, 1920}).Child(0);
    // The children come out in reverse: hand_12 was added first, yet it is the second child.
    EXPECT_EQ(root.Child(1).Name(), "hand_12");
    // The centre of a 1080 by 1920 canvas is (540, 960), and the group's offset of 100 moves the
    // star to x = 640.
    EXPECT_LT((root.Child(0).Child(0).GetTransform().Position() - Vec2{640, 960}).Length(), 0.01);
    // The slash in "../star_" becomes an underscore, which keeps the file inside the folder, and
    // "hand_12" loses its number.
    EXPECT_THAT(Files::List(converter.dir, ".png"),
                testing::ElementsAre(converter.dir + "/.._star_.png", converter.dir + "/hand.png"));

    const Bitmap hand = Bitmap::Decode(Files::Read(converter.dir + "/hand.png")).value();
    EXPECT_EQ(hand.width, Sprite::Load("ui/hand").Size().x);
    EXPECT_EQ(hand.At(0, 0).a, 0);
    EXPECT_EQ(hand.At(hand.width / 2, hand.height * 2 / 3).a, 255);
}

}  // namespace
