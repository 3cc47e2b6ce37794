/*
 * Watches rewards fly from a start to a counter as pooled icons, and checks when they land, what
 * is saved and what is only shown. The fixture builds the player data, audio, vibration, a coin
 * counter and a spot on the canvas, and counts haptic pulses through a local Java host. Coin() and
 * Diamond() are the saved amounts, while CoinFake and DiamondFake follow the icons as they arrive.
 * Tests tell flights apart by Out, which finds the pooled objects in use.
 */
#include "scenes/common/reward_effects.h"

#include "engine/routine/time.h"
#include "engine/ui/canvas_group.h"
#include "kit/audio/audio_player.h"
#include "kit/pool/base_pooling.h"
#include "kit/rewards/add_item_effect_manager.h"
#include "kit/rewards/item_show_ui_controller.h"
#include "kit/rewards/item_spend_show_ui_controller.h"
#include "kit/skeleton/mix_skin_manager.h"
#include "kit/vibration.h"
#include "player/game_data.h"
#include "scenes/common/scene_frame.h"
#include "services/local/java/local_java_host.h"
#include "services/services.h"
#include "support/engine_test.h"
#include "support/test_skeleton.h"

using testing::ElementsAre;
using TypeEffect = AddItemEffectManager::TypeEffect;

namespace {

constexpr auto kCoin = ItemResourceType::Coin;

class RewardEffectsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        const auto host = std::make_shared<LocalJavaHost>();
        // The duration is ignored: each call for a vibration counts as one pulse.
        host->onVibrate = [this](std::int64_t) { ++haptics; };
        Services::Provide<JavaBridge>(host);
        Spawn([this](ui::Node root) {
            data = root.Add<GameData>();
            root.Add<VibrationManager>();
            root.Add<MixSkinManager>();
            auto& player = root.Add<AudioPlayer>();
            player.mixerAudioManager = root.Add<MixerAudioManager>();
            player.musicSpeaker = root.Add<AudioSource>();
            player.soundSpeaker = root.Add<AudioSource>();

            const ui::Node canvas = AddSceneFrame(root);
            effects = AddRewardEffects(root);
            counter = AddRewardCounter(canvas, *effects, kCoin).At(ui::kTop, 0, -100);
            spot = canvas.AddChild("spot").At(-300, -600);
        });
        // The first frame lets the new components start before a test uses them.
        RunFrames();
    }

    // Pooled objects that are out.
    static std::vector<BasePooling*> Out(ePoolTemplate key, const Object& object = Scenes::ActiveRoot()) {
        std::vector<BasePooling*> out;
        auto* item = object.Get<BasePooling>();
        if (item && item->poolName == key && !item->IsInPool()) out.push_back(item);
        for (const Object* child : object.Children())
            std::ranges::copy(Out(key, *child), std::back_inserter(out));
        return out;
    }
    // Positions are compared with a tolerance, as a flight need not end on the exact float.
    static bool IconIsAt(Vec2 place) {
        return std::ranges::any_of(Out(ePoolTemplate::ItemShowUITemplate), [&](const BasePooling* icon) {
            return (icon->GetTransform().Position() - place).Length() < 0.1f;
        });
    }

    Ref<GameData> data;
    Ref<AddItemEffectManager> effects;
    Ref<Object> counter;
    Ref<Transform> spot;
    int haptics = 0;
};

TEST_F(RewardEffectsTest, SavesAtOnceAndRaisesTheCounterIconByIconEvenWhileFrozen) {
    // The effect has to run on unscaled time, so the times below are measured with the unscaled
    // clock too.
    Hold frozen = Time::Freeze();
    const double start = Time::UnscaledNow();
    std::vector<int> shown;
    double firstArrival = 0, end = 0;
    const auto arrived = [&] {
        if (shown.empty()) firstArrival = Time::UnscaledNow() - start;
        shown.push_back(data->CoinFake);
        // Runs inside the arrival callback, while the icon is still out and has to be on the
        // counter's own icon.
        EXPECT_TRUE(IconIsAt(counter->Find("icon")->GetTransform().Position()));
    };
    effects->ShowItemsUI(kCoin, 25,
                         {.callbackOne = arrived, .callback = [&] { end = Time::UnscaledNow() - start; }});
    // The full amount is saved before the first icon has moved, so nothing is lost if the flight
    // is cut short.
    EXPECT_EQ(data->Coin(), 25);
    EXPECT_EQ(effects->countShowUI, 1);

    RunSeconds(3);
    // Ten icons share 25: each brings 25 / 10 = 2, and the last brings the rest, 25 - 18 = 7.
    EXPECT_THAT(shown, ElementsAre(2, 4, 6, 8, 10, 12, 14, 16, 18, 25));
    EXPECT_EQ(counter->Find("amount")->Get<Label>()->Text(), "25");
    EXPECT_NEAR(firstArrival, 1.2, 0.05);
    EXPECT_NEAR(end, 2.4, 0.06);
    EXPECT_EQ(haptics, 10);
    EXPECT_EQ(effects->countShowUI, 0);

    frozen.Release();
    RunSeconds(3.1);
    // After the thaw no template may still have an object out, or the pool would grow with each
    // reward.
    for (const ePoolTemplate key : EnumValues<ePoolTemplate>())
        EXPECT_THAT(Out(key), ElementsAre()) << EnumName(key);
}

TEST_F(RewardEffectsTest, EveryKindOfFlightLandsOnItsEnd) {
    // The seconds are the time until the first of three icons lands, which depends on the kind of
    // flight.
    for (const auto& [type, seconds] :
         {std::pair(TypeEffect::Type1, 1.2), {TypeEffect::Type2, 1.6}, {TypeEffect::Type3, 1.2}}) {
        const double start = Time::UnscaledNow();
        std::vector<double> arrivals;
        const auto arrived = [&] {
            arrivals.push_back(Time::UnscaledNow() - start);
            EXPECT_TRUE(IconIsAt(spot->Position()));
        };
        effects->ShowItemsUIWithEndPos(ItemResourceType::Diamond, spot, 3,
                                       {.callbackOne = arrived, .canSetData = false, .typeEffect = type});
        RunSeconds(4);
        ASSERT_EQ(arrivals.size(), 3u);
        EXPECT_NEAR(arrivals[0], seconds, 0.05);
    }
    // Three flights of 3 raise the shown amount to 9, while canSetData = false leaves the saved
    // one at 0.
    EXPECT_EQ(data->DiamondFake, 9);
    EXPECT_EQ(data->Diamond(), 0);
}

TEST_F(RewardEffectsTest, OddRewardsStillEnd) {
    int ends = 0;
    const auto ended = [&] { ++ends; };
    // A reward of nothing starts no effect, so its callback must not run.
    effects->ShowItemsUI(kCoin, 0, {.callback = [] { FAIL(); }});
    // No icons for a reward above zero: nothing can land, yet the end must still be called.
    effects->ShowItemsUI(ItemResourceType::Heart, 5, {.amountItem = 0, .callback = ended});
    effects->ShowItemsUIWithPos(ItemResourceType::Key, spot, nullptr, 5, {.callback = ended});
    // The start object vanishes while its icons are on their way; the flight has to finish without
    // it.
    spot->GetObject().Destroy();
    RunSeconds(3);
    EXPECT_EQ(ends, 2);
    // Five pulses in all, from three calls.
    EXPECT_EQ(haptics, 5);
    EXPECT_EQ(effects->countShowUI, 0);
    EXPECT_EQ(data->Coin() + data->CoinFake, 0);
}

TEST_F(RewardEffectsTest, ASkeletonIconGoesAtOnceAndStopAllLetsItLand) {
    effects->itemResourceData.listItemResource[0].iconSkeletonDataAsset = TestSkeleton();
    // StopAll drops the callback of the end, so running it would be a failure.
    effects->ShowItemsUIWithStartPos(kCoin, spot, 10, {.callback = [] { FAIL(); }});
    effects->StopAll();
    // The first icon is out without a frame having run; at(0) throws if it is not.
    const auto& icon = static_cast<ItemShowUIController&>(*Out(ePoolTemplate::ItemShowUITemplate).at(0));
    EXPECT_TRUE(icon.iconSkeleton->IsLive() && icon.iconSkeleton->IsReady() && !icon.displayImage->IsLive());
    ASSERT_TRUE(RunUntil([&] { return data->CoinFake > 0; }));
    // A landed icon goes back to the pool with its skeleton cleared, so that its next use can show
    // a plain image.
    EXPECT_TRUE(icon.IsInPool() && !icon.iconSkeleton->IsReady());
    RunSeconds(3);
    // Ten coins would come one per icon. StopAll lets the icon in flight land and sends no more,
    // which leaves 1.
    EXPECT_EQ(data->CoinFake, 1);
}

TEST_F(RewardEffectsTest, WorldSpritesFlyOnGameTime) {
    int arrivals = 0;
    effects->ShowItemsSpriteToPos(kCoin, spot, spot, 0, {.callback = [] { FAIL(); }});
    effects->ShowItemsSpriteToPos(kCoin, spot, counter->GetTransform(), 3,
                                  {.timeMove = 1, .callbackOne = [&] { ++arrivals; }});
    // Unlike the icons on the canvas, sprites in the world stand still while game time is frozen.
    Hold frozen = Time::Freeze();
    RunSeconds(3);
    EXPECT_EQ(arrivals, 0);
    frozen.Release();
    RunSeconds(2);
    EXPECT_EQ(arrivals, 3);
    // Sprites are for show alone and do not touch the shown amount.
    EXPECT_EQ(data->CoinFake, 0);
    EXPECT_THAT(Out(ePoolTemplate::ItemShowSpriteTemplate), ElementsAre());
}

TEST_F(RewardEffectsTest, ASpendingDropsOutOfItsCounterInRedAndFades) {
    const auto& label = *counter->GetInChildren<ItemSpendShowUIController>();
    PostEvent(nullptr, EventID::ShowSpendItemUI, {kCoin, "-5", std::any()});
    // Meant for another resource, so the coin counter's label must ignore it; otherwise it would
    // read "+1".
    PostEvent(nullptr, EventID::ShowSpendItemUI, {ItemResourceType::Heart, "+1", false});
    // After 1.4 seconds the label has dropped by 100 and is still opaque; 0.7 seconds later it has
    // faded out.
    RunSeconds(1.4);
    EXPECT_EQ(label.valueTxt->Text(), "-5");
    EXPECT_EQ(label.valueTxt->GetColor(), (Color{1, 0, 0}));
    EXPECT_NEAR(label.childRect->AnchoredPosition().y, -100, 1e-3);
    EXPECT_EQ(label.canvasGroup->Alpha(), 1);
    RunSeconds(0.7);
    EXPECT_EQ(label.canvasGroup->Alpha(), 0);
}

}  // namespace
