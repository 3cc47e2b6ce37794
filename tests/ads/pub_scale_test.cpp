/*
 * Tests the native ad slots placed inside the game: when a slot fetches, when it may be seen and
 * what it offers if no ad comes. AddSlot() builds a slot on a new canvas and lets frames run, so
 * the slot it returns has already started. SetItems() writes the remote lists of promoted games
 * and has to be called before Launch(). Other slots, covering rectangles, trigger zones and the
 * removal of ads each act on a slot's visibility, which Shows() reads.
 */
#include "ads/networks/check_logo.h"
#include "ads/networks/pub_scale_native_ad_manager.h"
#include "ads/networks/pubscale_ad_item_controller.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "native_ads/controllers/native_immersive_controller.h"
#include "promotion_test.h"
#include "services/pub_scale_service.h"

namespace {

using testing::ElementsAre;
using Size = TypeSizeImgMoreGamePubScale;
using Slot = PubscaleAdItemController;

class PubScaleTest : public PromotionTest {
protected:
    // The game's own slot, which `adjust` may change before it is created.
    Slot& AddSlot(const std::function<void(Slot&)>& adjust = nullptr) {
        Slot* slot = nullptr;
        Show([&](ui::Node canvas) {
            AddPubScaleSlot(canvas.AddPanel("room"), "tag");
            slot = canvas->GetInChildren<Slot>();
            // Runs while the canvas is still being built, so a changed flag is in place before the
            // slot starts to fetch.
            if (adjust) adjust(*slot);
        });
        return *slot;
    }
    // The four lists belong together by index. Each path serves as the game's id and its full
    // address as both picture and link, so a result can be traced back to its entry.
    void SetItems(const Texts& paths, const Texts& sizes) {
        Texts images;
        for (const std::string& path : paths) images.push_back(server.Url(path));
        Remote("MoreGameInPubScale", "ListImageLink") = Json::From(images);
        Remote("MoreGameInPubScale", "ListSizeImage") = Json::From(sizes);
        Remote("MoreGameInPubScale", "ListGameLink") = Json::From(images);
        Remote("MoreGameInPubScale", "ListIdGame") = Json::From(paths);
    }

    // Looks at the whole hierarchy, so a display under a hidden parent counts as hidden too.
    static bool Shows(const Slot& slot) { return slot.nativeAd->adDisplay->ActiveInHierarchy(); }
    static std::string IdAt(int index) {
        return MoreGameInPubScale::Instance()->GetMoreGamePubScale(index, Size::S928x256)->idGame;
    }
    int Fetches() const { return Logged("PubScale Event: AdRequest"); }
};

TEST_F(PubScaleTest, ASlotFetchesAtOnceReportsItsAdAndRefreshesAfterAnImpression) {
    Launch();
    EXPECT_TRUE(Shows(AddSlot()));
    Play({"tap btnAdAction"});
    EXPECT_THAT(States("native"), ElementsAre("Click"));
    EXPECT_THAT(Reports().Values("ad_impression_admob", "ad_platform"), ElementsAre("pubscale"));
    EXPECT_THAT(Reports().Values("ad_revenue_sdk", "ad_platform"), ElementsAre("admob"));

    // With time frozen, the refresh has to run on unscaled time. After 29 seconds there is still
    // one fetch; after 31 a second ad has brought its own 0.001.
    const Hold frozen = Time::Freeze();
    RunSeconds(29);
    EXPECT_EQ(Fetches(), 1);
    RunSeconds(2);
    EXPECT_THAT(Reports().Values("ad_revenue_sdk", "value"), ElementsAre("0.001", "0.001"));
}

TEST_F(PubScaleTest, OnlyTheLatestSlotShowsAndItKeepsTheImmersiveAdAway) {
    Launch();
    std::string immersive;
    // Appending words to one string records the order of the calls as well as their number.
    api->nativeImmersiveController->OnNeedHideAd.Add(*api, [&] { immersive += "hide "; });
    api->nativeImmersiveController->OnNeedShowAd.Add(*api, [&] { immersive += "show "; });
    Slot& first = AddSlot();
    Slot& second = AddSlot();
    EXPECT_TRUE(!Shows(first) && Shows(second));
    second.GetObject().SetActive(false);
    RunFrames(10);
    EXPECT_TRUE(Shows(first));
    // The first slot comes back with the ad it already had: two slots made two fetches, and
    // returning needs no third.
    EXPECT_EQ(Fetches(), 2);
    // One hide for each added slot, then one show after the second is switched off.
    EXPECT_EQ(immersive, "hide hide show ");

    API::SetIsRemoveAds(true);
    PostEvent(nullptr, EventID::BuyRemoveAds);
    // Switching a slot on after the purchase must not bring its ad back.
    second.GetObject().SetActive(true);
    EXPECT_FALSE(first.objHideByRemoveAd->ActiveSelf() || second.objHideByRemoveAd->ActiveSelf());
}

TEST_F(PubScaleTest, ARectangleHidesTheSlotWhileItHasACornerInItOrEnclosesIt) {
    Launch();
    // Covering works only for a slot that opts in through this flag.
    Slot& slot = AddSlot([](Slot& each) { each.isNativeAdCanDisableByOtherObj = true; });
    const Rect area = slot.GetTransform().WorldRect();
    const Vec2 size{50, 50};
    // The first rectangle has its lower corner at the slot's centre. The next two merely touch the
    // slot: a corner on its minimum counts as inside, one on its maximum does not. The last has no
    // corner inside but surrounds the slot by 10 on each side.
    const std::pair<Rect, bool> cases[] = {
        {{area.Center(), area.max + size}, true},
        {{area.min - size, area.min}, true},
        {{area.max, area.max + size}, false},
        {area.Grown(10), true},
    };
    for (const auto& [rect, covers] : cases) {
        Object& cover = Spawn([&](ui::Node node) {
            node.Size(rect.Size()).GetTransform().SetPosition(rect.Center());
            node.Add<ObjectCanDisableNativeAD>().uiRect = node;
        });
        RunFrames();
        EXPECT_EQ(Shows(slot), !covers) << rect.min.x;
        // Removed before the next case, because a leftover cover would decide that one as well.
        // The slot has to reappear each time.
        cover.Destroy();
        RunFrames(2);
        EXPECT_TRUE(Shows(slot));
    }
}

TEST_F(PubScaleTest, ATriggerZoneAsksForTheAdOfASlotThatWaits) {
    Launch();
    auto& zone = SpawnWith<RequestAdWithCollision>();
    zone.tagName = "Player";
    // The slot does not fetch by itself, so an ad that appears must have been requested by the
    // zone.
    zone.nativeAd = AddSlot([](Slot& slot) { slot.isFetchAdOnEnable = false; });
    // The zone reaches 50 to each side and a collider 10. A player at 70 covers 60 to 80 and stays
    // outside; at 50 it covers 40 to 60 and overlaps.
    zone.GetTransform().SetSizeDelta({100, 100});
    const auto addCollider = [&](const char* tag, float x) -> Object& {
        return Spawn([&](ui::Node node) { node.Size(20, 20).At(x, 0).Add<Collider2D>().tag = tag; });
    };
    const auto isHeld = [&] {
        RunFrames(10);
        return zone.nativeAd->isNativeAdInShowAreaInGame;
    };
    // Sits in the middle of the zone with another tag and must not set anything off.
    addCollider("Wall", 0);
    Object& player = addCollider("Player", 70);
    EXPECT_FALSE(isHeld() || Shows(*zone.nativeAd));

    // Leaving at -70 ends the hold, but an ad that has been fetched stays visible.
    for (const float x : {50.f, -70.f, 0.f}) {
        player.GetTransform().SetAnchoredPosition({x, 0});
        EXPECT_EQ(isHeld(), x >= 0);
        EXPECT_TRUE(Shows(*zone.nativeAd));
    }
    // Disabling the zone drops the hold. Enabling it again finds the player still inside, without
    // a new entry.
    for (const bool enabled : {false, true}) {
        zone.SetEnabled(enabled);
        EXPECT_EQ(isHeld(), enabled);
    }
    // A collider that is destroyed has to count as one that left.
    player.Destroy();
    EXPECT_FALSE(isHeld());
}

TEST_F(PubScaleTest, WithoutFillThePlaceholderPromotesAGame) {
    services["ads"] = "no-fill";
    SetItems({"/picture", "/page", "/picture", "/picture"}, {"S928x256", "S840x296", "s928x256", "1"});
    Launch();
    // The third entry spells its size with a small "s" and yields an empty id, while "1" is
    // accepted as a size. Index 4 lies past the four entries and yields snail_rally.
    EXPECT_THAT((Texts{IdAt(0), IdAt(1), IdAt(2), IdAt(3), IdAt(4)}),
                ElementsAre("/picture", "radish_ranch", "", "/picture", "snail_rally"));

    AddSlot();
    Play({"tap moreGameButton"});
    EXPECT_THAT(OpenedUrls(), ElementsAre(server.Url("/picture")));
    EXPECT_THAT(Files::Read(options.dataFolder + "/analytics.jsonl"),
                testing::HasSubstr(R"("game_target":"/picture")"));

    // Points at the entry without a game, so the button has nothing to open and has to refuse
    // taps.
    const Slot& empty = AddSlot([](Slot& slot) { slot.indexMoreGamePubScale = 2; });
    RunSeconds(3);
    EXPECT_FALSE(empty.moreGameButton->Interactable());
}

TEST_F(PubScaleTest, ListsOfUnequalLengthLeaveTheDefaults) {
    // Two links but one size: the entries cannot be paired, so the whole record is dropped,
    // including the first, complete pair.
    SetItems({"/picture", "/picture"}, {"S928x256"});
    Launch();
    EXPECT_EQ(Logged("Missing Link In More Game PubScale"), 1);
    EXPECT_EQ(IdAt(0), "snail_rally");
}

TEST_F(PubScaleTest, TheBigImageStandsInForAMissingIcon) {
    Launch();
    for (const bool hasIcon : {true, false}) {
        Ref<CanvasGroup> big;
        const Slot& slot = AddSlot([&](Slot& each) {
            const ui::Node image = ui::Node(each.nativeAd->GetObject()).AddPanel("big").Opacity(1);
            image.Add<CheckLogo>().bigImgCanvasGrp = big = image;
        });
        // The icon is taken away after the slot has started, so the check has to notice a change
        // and not just the initial state. The big image starts at opacity 1 and fades out only
        // where an icon exists.
        if (!hasIcon) slot.nativeAd->adIconImage->SetSprite({});
        RunSeconds(0.5);
        EXPECT_EQ(big->Alpha(), hasIcon ? 0 : 1);
    }
}

}  // namespace
