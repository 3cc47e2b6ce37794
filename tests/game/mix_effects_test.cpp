/*
 * Checks small visual parts: the skin names made from part, id and theme, the random emoji, the
 * swinging hand and the outline of a label. The name test needs no engine; the others set up a
 * component in the SpawnWith builder, before it starts, then run time and read what it shows.
 */
#include <algorithm>

#include "engine/tween/tween.h"
#include "game/mix/body_part.h"
#include "game/mix/change_anim_tut.h"
#include "game/mix/emoji_vfx_show.h"
#include "game/mix/label_outline.h"
#include "support/engine_test.h"

namespace {

TEST(BodyPartTest, SkinNamesFollowThePartAndTheTheme) {
    using enum TypeOption;
    // The ending depends on the part as well as the theme: with Minecraft and id 2 the head ends
    // in _nor4 but the eye in _nor2. With id 0 the head and the headphones take no ending at all.
    const std::tuple<TypeOption, int, StateGame, std::string> cases[] = {
        {Head, 0, StateGame::Horror, "head0"},         {HeadPhone, 0, StateGame::Nomal, "item0"},
        {Head, 5, StateGame::Christmas, "head5"},      {Mouth, 5, StateGame::Christmas, "mouth5_nor"},
        {Mouth, 5, StateGame::Horror, "mouth5_hor"},   {Body, 2, StateGame::Brainrot, "body2_nor2"},
        {Head, 2, StateGame::Minecraft, "head2_nor4"}, {Eyea, 2, StateGame::Minecraft, "eye2_nor2"},
        {Body, 3, StateGame::Cat, "body3_nor3"},       {Eyea, 3, StateGame::Cat, "eye3_nor"},
        {HeadPhone, 3, StateGame::Cat, "item3_nor"},   {Song, 3, StateGame::Nomal, ""},
    };
    for (const auto& [type, id, theme, name] : cases) EXPECT_EQ(BodyPart::SkinName(type, id, theme), name);
}

class MixEffectsTest : public EngineTest {
protected:
    EmojiVFXshow& SpawnEmojis(int count) {
        auto& show = SpawnWith<EmojiVFXshow>([&](EmojiVFXshow& made) {
            for (int i = 0; i < count; ++i) made.listEmoji.emplace_back(Spawn());
        });
        RunFrames();
        return show;
    }
    // Counts by the emoji's own switch, whatever the state of its parents.
    static long Shown(const EmojiVFXshow& show) {
        return std::ranges::count_if(show.listEmoji, [](Object* emoji) { return emoji->ActiveSelf(); });
    }
};

TEST_F(MixEffectsTest, EachEmojiReplacesTheLastAndDiffersFromIt) {
    EmojiVFXshow& show = SpawnEmojis(3);
    for (int i = 0; i < 20; ++i) {
        const int last = show.curIndex;
        // Drawn again after 0.5 s, while the last emoji is still up, so the old one must be hidden
        // for the count to stay at 1. If an even draw among three could repeat, twenty draws would
        // miss it with a chance of only (2/3)^20, about 0.0003.
        show.RandomShow();
        RunSeconds(0.5);
        EXPECT_NE(show.curIndex, last);
        EXPECT_EQ(Shown(show), 1);
    }
    RunSeconds(0.8);
    EXPECT_EQ(Shown(show), 0);
}

TEST_F(MixEffectsTest, TheEmojiDrawEndsWithOneEmojiOrNone) {
    EmojiVFXshow& show = SpawnEmojis(1);
    // With one emoji no draw can differ from the last, so a search for another index must still
    // come to an end.
    show.RandomShow();
    EXPECT_EQ(Shown(show), 1);
    // Empties the list while the first emoji is still due to be hidden. The two seconds below let
    // that moment pass with nothing left in the list.
    show.listEmoji.clear();
    show.RandomShow();
    RunSeconds(2);
}

TEST_F(MixEffectsTest, TheHandSwingsOnWhenAllTweensAreKilled) {
    const Transform& hand = SpawnWith<changeAnimTut>([&](changeAnimTut& swing) {
                                swing.point1 = Spawn().GetTransform();
                                swing.point2 = Spawn().GetTransform();
                                swing.point1->SetPosition({100, 200});
                                swing.point2->SetPosition({500, 200});
                                swing.arcHeight = 100;
                            }).GetTransform();
    // A swing takes two seconds, so the stops are the top of the arc, 100 above the points, and
    // the two ends in turn. The hand must carry on although its tweens are killed at every stop.
    for (const Vec2 place : {Vec2{300, 300}, {500, 200}, {300, 300}, {100, 200}, {300, 300}}) {
        RunSeconds(1);
        Tweens::KillAll();
        EXPECT_LT((hand.Position() - place).Length(), 10);
    }
}

TEST_F(MixEffectsTest, AnOutlineColourIsClampedAndRounded) {
    Label& label = SpawnWith<Label>();
    SpawnWith<LabelOutline>();  // without a label it does nothing
    SpawnWith<LabelOutline>([&](LabelOutline& outline) {
        outline.label = label;
        outline.outlineColor = {2, 0.5f, -1, 1};
    });
    RunFrames(2);
    // Channels are clamped to 0 and 1 first, then rounded to bytes: 2 gives 255, -1 gives 0, and
    // 0.5 gives 127.5, which becomes 128.
    EXPECT_EQ(label.style.outlineColor, (Color32{255, 128, 0, 255}.ToColor()));
    EXPECT_GT(label.style.outlineWidth, 0);
}

}  // namespace
