/*
 * Takes objects from a PoolingManager and gives them back, using the count of template builds to
 * tell reuse from creation. One key is stocked in advance from the scene's asset, and others are
 * loaded from an overridden table when asked for. An object counts as free while it is not live in
 * the scene, whether it was disabled itself or an ancestor was hidden.
 */
#include <set>

#include "engine/assets/resources.h"
#include "engine/routine/time.h"
#include "kit/pool/pooling_manager.h"
#include "support/engine_test.h"

namespace {

constexpr auto kStocked = ePoolTemplate::ItemShowUITemplate;
constexpr auto kListed = ePoolTemplate::ToastDisplayItem;

class PoolTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Template::Register("Tilted", [this](Object& object) {
            ++made;
            // A tilt of the template's own lets a test see whether a reused object goes back to
            // it.
            object.GetTransform().SetRotation(30);
            object.Add<BasePooling>();
        });
        Resources::Override("PoolingTable", Json::Parse(R"({"Serializers": [
            {"key": "ToastDisplayItem", "ItemPooling": {"resourcePaths": ["Tilted"]}},
            {"key": "ToastDisplayItem2", "ItemPooling": {"resourcePaths": ["Tilted", "Lost"]}}]})"));
        pool = SpawnWith<PoolingManager>([](PoolingManager& manager) {
            // Two variants with three of each make the stock of six that the counts of made start
            // from.
            manager.Serializers.poolAsset = {
                {kStocked, {Template::Load("Tilted"), Template::Load("Tilted")}, 3}};
        });
    }

    Ref<PoolingManager> pool;
    int made = 0;
};

TEST_F(PoolTest, StocksEachVariantAndMakesMoreOnlyWhenItRunsOut) {
    const Object& holder = *pool->GetObject().Find("ItemShowUITemplateParent");
    EXPECT_EQ(holder.ChildCount(), 6);
    for (const Object* item : holder.Children()) EXPECT_FALSE(item->ActiveSelf());

    std::set<int> variants;
    // Each object goes back before the next is taken, so thirty rounds build nothing, and they are
    // enough for both variants to turn up.
    for (int round = 0; round < 30; ++round) {
        BasePooling* item = pool->GetObject(kStocked);
        variants.insert(item->index);
        item->Disable();
    }
    EXPECT_EQ(variants.size(), 2u);
    EXPECT_EQ(made, 6);

    std::set<BasePooling*> out;
    // The last argument asks for variant 1, of which three are stocked. The fourth request finds
    // none free and builds the seventh object.
    for (int round = 0; round < 4; ++round) out.insert(pool->GetObject(kStocked, nullptr, {}, {}, 0, 1));
    EXPECT_EQ(out.size(), 4u);
    EXPECT_EQ(made, 7);
}

TEST_F(PoolTest, PlacesWhatItHandsOut) {
    Object& parent = Spawn();
    parent.GetTransform().SetRotation(10);
    parent.GetTransform().SetPosition({50, 50});
    // Position and rotation are given in world terms: under a parent turned by 10, a rotation of
    // 90 leaves 80 as the local one.
    BasePooling* item = pool->GetObject(kListed, &parent, {5, 6}, {2, 2}, 90);
    const Transform& place = item->GetTransform();
    EXPECT_LT((place.Position() - Vec2{5, 6}).Length(), 1e-3);
    EXPECT_EQ(place.Scale().x, 2);
    EXPECT_NEAR(place.Rotation(), 80, 1e-3);

    // Hiding the object directly frees it just as Disable does. Asked for again without a
    // placement, it loses the old scale and turns back to the template's 30.
    item->GetObject().SetActive(false);
    EXPECT_EQ(pool->GetObject(kListed), item);
    EXPECT_EQ(place.Scale().x, 1);
    EXPECT_NEAR(place.WorldRotation(), 30, 1e-3);
}

TEST_F(PoolTest, AnObjectIsFreeWhileItsParentIsHidden) {
    Object& parent = Spawn();
    BasePooling* item = pool->GetObject(kListed, &parent);
    parent.SetActive(false);
    EXPECT_TRUE(item->IsInPool());
    EXPECT_NE(pool->GetObject(kListed), item) << "it could not be seen where it is";
    parent.SetActive(true);
    EXPECT_FALSE(item->IsInPool());
    EXPECT_NE(pool->GetObject(kListed), item);

    parent.SetActive(false);
    // The two objects handed out above are still in use, so the hidden one is the one free. It can
    // be given now because it moves to a parent that is shown.
    EXPECT_EQ(pool->GetObject(kListed, &Spawn()), item);
    EXPECT_TRUE(item->IsLive());
}

TEST_F(PoolTest, ADelayedReturnCountsGameTime) {
    BasePooling* item = pool->GetObject(kListed);
    item->Disable(3);
    // The five frozen seconds do not count towards the delay of 3: after 2.9 more the object is
    // still out, and after 3.1 it is back.
    Hold frozen = Time::Freeze();
    RunSeconds(5);
    frozen.Release();
    RunSeconds(2.9);
    EXPECT_FALSE(item->IsInPool());
    RunSeconds(0.2);
    EXPECT_TRUE(item->IsInPool());

    item->GetObject().Destroy();
    RunFrames();
    EXPECT_TRUE(pool->GetObject(kListed)->IsLive());
    // Six in stock, the first listed object and the replacement for the destroyed one.
    EXPECT_EQ(made, 8);
}

TEST_F(PoolTest, ARequestThatCannotBeMetGivesNothing) {
    EXPECT_EQ(pool->GetObject(ePoolTemplate::None), nullptr);
    // One of its two paths cannot be loaded, and that fails the whole request, although the other
    // is fine.
    EXPECT_EQ(pool->GetObject(ePoolTemplate::ToastDisplayItem2), nullptr);
    EXPECT_EQ(pool->GetObject(kStocked, nullptr, {}, {}, 0, 2), nullptr);
    // The stock is still free, but it lies under the hidden manager.
    pool->GetObject().SetActive(false);
    EXPECT_EQ(pool->GetObject(kStocked), nullptr);
}

}  // namespace
