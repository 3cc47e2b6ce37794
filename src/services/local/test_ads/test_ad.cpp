/*
 * Takes one ad from load to close. A banner or immersive ad can be loaded and shown in either
 * order, and its card opens once both have happened; a full-screen ad must be loaded first, and
 * its show uses the load up. Reports, except the collapse press, are deferred through the stage
 * and lapse with the ad. Without a stage nothing loads, opens or reports.
 */
#include "services/local/test_ads/test_ad.h"

#include "engine/platform/device.h"
#include "services/local/test_ads/test_ad_stage.h"

namespace {

constexpr int kInternalError = 0;
constexpr int kNetworkError = 2;
constexpr int kNoFill = 3;

LoadAdError MakeError(int code, const char* message) {
    return LoadAdError(MakeAdErrorClient(code, "Test ads", message));
}

}  // namespace

void TestAd::Load(LoadHandler done) {
    TestAdStage* stage = TestAdStage::Get();
    if (!stage) return;
    // The outcome is settled when the load is asked for, not when the lag is over.
    std::optional<LoadAdError> error;
    if (!Device::NetworkReachable()) {
        error = MakeError(kNetworkError, "Network error.");
    } else if (stage->Suffers(StandInSettings::Ads::NoFill)) {
        error = MakeError(kNoFill, "No fill.");
    }
    After(stage->Lag(2), [this, error, done] {
        if (!error) {
            loaded_ = true;
            counted_ = false;
            // With a card already up, a refresh only counts another impression.
            if (wanted_ && !IsFullScreen(format_)) card_ ? CountImpression() : Open();
        }
        // Comes last, since the handler may destroy this ad.
        done(error);
    });
}

void TestAd::Show(float delaySeconds) {
    if (IsFullScreen(format_)) return ShowFullScreen(delaySeconds);
    wanted_ = true;
    if (loaded_ && !card_) Open();
}

void TestAd::Hide() {
    // Cleared even without a card, so that a delayed opening finds it false and does nothing.
    const bool wasWanted = std::exchange(wanted_, false);
    if (card_) {
        RemoveCard();
        Report(&TestAd::onClosed);
    } else if (wasWanted && IsFullScreen(format_)) {
        ReportShowFailed("The ad was hidden before it opened.");
    }
}

void TestAd::SetLayout(const TestAdLayout& layout) {
    layout_ = layout;
    if (card_) card_->SetLayout(layout);
}

void TestAd::StartCountdown() {
    countdownStarted_ = true;
    if (card_) card_->StartCountdown();
}

AdValue TestAd::Revenue() const {
    const int micros = format_ == TestAdFormat::Rewarded ? 20'000 : IsFullScreen(format_) ? 10'000 : 1'000;
    return {PrecisionType::Estimated, micros, "USD"};
}

void TestAd::After(float seconds, std::function<void()> action) {
    if (TestAdStage* stage = TestAdStage::Get()) stage->After(seconds, WhileAlive(std::move(action)));
}

void TestAd::Report(Callback<> TestAd::*event) {
    After(0, [this, event] { (this->*event)(); });
}

void TestAd::ReportShowFailed(const char* reason) {
    After(0, [this, reason] { onShowFailed(MakeError(kInternalError, reason)); });
}

void TestAd::CountImpression() {
    // Only a successful load clears counted_, so a banner that is hidden and shown again pays once
    // per load.
    if (!std::exchange(counted_, true)) After(0, [this] { onPaid(Revenue()); });
}

void TestAd::ShowFullScreen(float delaySeconds) {
    TestAdStage* stage = TestAdStage::Get();
    if (!stage) return;
    // Tested before loaded_ is cleared, so a second show does not use up an ad loaded during the
    // first. A show that suffers ShowFails does use its ad up.
    if (wanted_) return ReportShowFailed("The ad is already showing.");
    if (!std::exchange(loaded_, false)) return ReportShowFailed("The ad is not ready.");
    if (stage->Suffers(StandInSettings::Ads::ShowFails))
        return ReportShowFailed("The ad could not be shown.");

    wanted_ = true;
    // A countdown started before this show does not carry over, so StartCountdown must come after
    // Show.
    countdownStarted_ = false;
    // If show 1 is hidden and show 2 begins before the first delay ends, wanted_ is true again,
    // but 1 no longer equals shows_ and the old timer opens nothing.
    const int show = ++shows_;
    delaySeconds += stage->Lag(0.5f);
    if (delaySeconds <= 0) return Open();
    After(delaySeconds, [this, show] {
        if (wanted_ && show == shows_) Open();
    });
}

void TestAd::Open() {
    TestAdStage* stage = TestAdStage::Get();
    if (!stage) return;
    card_ = stage->AddCard(format_, network_);
    card_->SetLayout(layout_);
    if (countdownStarted_) card_->StartCountdown();
    // Closing from the card takes the same path as a call to Hide, so closed is reported once
    // either way.
    card_->onClose = WhileAlive([this] { Hide(); });
    card_->onAction = WhileAlive([this] { Report(&TestAd::onClicked); });
    card_->onCollapse = WhileAlive([this] { onCollapsePressed(); });
    if (format_ == TestAdFormat::Rewarded && !stage->Suffers(StandInSettings::Ads::NoReward)) {
        card_->onWatched = WhileAlive([this] { Report(&TestAd::onRewarded); });
    }
    Report(&TestAd::onOpened);
    CountImpression();
}

void TestAd::RemoveCard() {
    // card_ is emptied before the removal, so whatever runs during it already sees the ad as not
    // showing.
    if (const auto card = std::exchange(card_, nullptr)) card->Remove();
}
