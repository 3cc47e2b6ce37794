/*
 * Owns the canvas on which test ads appear and decides when they meet trouble or delay. Get makes
 * the canvas with its two layers, AddCard puts each card into the layer for its format, and
 * Suffers and Lag draw on one random generator.
 */
#include "services/local/test_ads/test_ad_stage.h"

#include "engine/scene/scenes.h"
#include "services/local/test_ads/test_ad_look.h"
#include "services/services.h"

namespace {

constexpr float kChaosTroubleChance = 0.25f;

StandInSettings::Ads Mode() {
    return Services::Get<StandInSettings>().ads;
}

// Both parameters are taken by value, so the coroutine keeps its own copy of the action through
// the wait.
Routine RunAfter(float seconds, std::function<void()> action) {
    co_await RealSeconds(seconds);
    action();
}

}  // namespace

TestAdStage* TestAdStage::Get() {
    static Ref<TestAdStage> stage;
    if (Scenes::ShuttingDown()) return nullptr;
    if (!stage) {
        const ui::Node canvas = ui::Node(Scenes::KeptRoot()).AddCanvas("TestAds", TestAdLook::kSortingOrder);
        stage = canvas.Add<TestAdStage>();
        stage->views_ = canvas.AddPanel("views");
        // Added after views, so full-screen ads lie over banners and tiles.
        stage->fullScreens_ = canvas.AddPanel("fullScreens");
    }
    return stage;
}

void TestAdStage::After(float seconds, std::function<void()> action) {
    StartRoutine(RunAfter(seconds, std::move(action)));
}

TestAdCard& TestAdStage::AddCard(TestAdFormat format, const std::string& network) {
    Object& layer = IsFullScreen(format) ? *fullScreens_ : *views_;
    Object& card = layer.AddChild("TestAd" + std::string(EnumName(format)),
                                  [&](Object& object) { object.Add<TestAdCard>(format, network); });
    // A full-screen ad waits behind those that are already open.
    if (IsFullScreen(format)) card.SetSiblingIndex(0);
    return *card.Get<TestAdCard>();
}

bool TestAdStage::Suffers(StandInSettings::Ads trouble) {
    // In chaos the trouble asked about does not matter: each call rolls anew and is true about one
    // time in four.
    return Mode() == StandInSettings::Ads::Chaos ? Dice().Value() < kChaosTroubleChance : Mode() == trouble;
}

float TestAdStage::Lag(float mostSeconds) {
    return Mode() == StandInSettings::Ads::Chaos ? Dice().Range(0.f, mostSeconds) : 0;
}

RandomGenerator& TestAdStage::Dice() {
    if (!dice_) dice_ = Random::Fork();
    return *dice_;
}
