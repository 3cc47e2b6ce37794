/*
 * Plays AdMob's banner and full-screen ads with test ads. LocalAd owns the test ad and passes on
 * the clicks and payments common to both kinds, and the two subclasses add their own opening,
 * closing and loading events. LocalAdmob creates them: a banner is handed over at once and loaded
 * by its owner, a full-screen ad only after its load has succeeded. Initialize also starts the
 * reports of the app going to the background and back.
 */
#include "services/local/local_admob.h"

#include "engine/platform/device.h"
#include "services/local/local_support.h"
#include "services/local/test_ads/test_ad.h"
#include "services/local/test_ads/test_ad_response.h"

namespace {

constexpr float kBannerHeight = 145;

// Interface is the AdMob type to play, and it supplies the signals. They are reached through
// this-> because the base depends on the template parameter. The test ad is public so that
// LocalAdmob::Load can start it.
template <class Interface>
class LocalAd : public Interface {
public:
    LocalAd(TestAdFormat format, const std::string& adUnitId)
        : ad(format, "AdMob"), response_(TestAdResponse(adUnitId)) {
        ad.onClicked = [this] { this->clicked.Emit(); };
        // One payment stands for one impression, which is announced first.
        ad.onPaid = [this](const AdValue& value) {
            this->impressionRecorded.Emit();
            this->paid.Emit(value);
        };
    }

    ResponseInfo GetResponseInfo() const override { return response_; }

    TestAd ad;

private:
    ResponseInfo response_;
};

class BannerView final : public LocalAd<AdmobBannerView> {
public:
    BannerView(const std::string& adUnitId, Position position) : LocalAd(TestAdFormat::Banner, adUnitId) {
        TestAdLayout layout;
        // Any position other than Top puts the banner at the bottom.
        layout.level = position == Position::Top ? 1 : 0;
        layout.height = kBannerHeight;
        ad.SetLayout(layout);
        // A test ad leads nowhere, so the player is back at once.
        clicked.Add(ad, [this] { fullScreenContentOpened.Emit(); });
        clicked.Add(ad, [this] { fullScreenContentClosed.Emit(); });
    }

    void LoadAd(const AdRequest&) override {
        ad.Load([this](const auto& error) { error ? loadFailed.Emit(*error) : loaded.Emit(); });
    }
    // The editor has a fake banner in this place.
    void Show() override {
        // Loading works in the editor as elsewhere, so loaded and loadFailed still come there.
        if (!Device::IsEditor()) ad.Show();
    }
    void Hide() override { ad.Hide(); }
};

class FullScreenAd final : public LocalAd<AdmobFullScreenAd> {
public:
    FullScreenAd(Format format, const std::string& adUnitId) : LocalAd(CardFor(format), adUnitId) {
        ad.onOpened = [this] { fullScreenContentOpened.Emit(); };
        ad.onRewarded = [this] { userEarnedReward.Emit(); };
        ad.onClosed = [this] { fullScreenContentClosed.Emit(); };
        ad.onShowFailed = [this](const AdError& error) { fullScreenContentFailed.Emit(error); };
    }

    bool CanShowAd() const override { return ad.IsLoaded(); }
    void Show() override { ad.Show(); }

private:
    // Whatever is neither interstitial nor rewarded gets the app-open card.
    static TestAdFormat CardFor(Format format) {
        if (format == Format::Interstitial) return TestAdFormat::Interstitial;
        return format == Format::Rewarded ? TestAdFormat::Rewarded : TestAdFormat::AppOpen;
    }
};

}  // namespace

void LocalAdmob::Initialize(std::function<void(const std::string& status)> done) {
    AnswerLater(WhileAlive([this, done] {
        // Removing first means that a second Initialize does not report each pause twice. The
        // listener is in place before done runs.
        AppPaused().Remove(*this);
        AppPaused().Add(*this, [this](bool paused) {
            appStateChanged.Emit(paused ? AppState::Background : AppState::Foreground);
        });
        done("ready");
    }));
}

std::shared_ptr<AdmobBannerView> LocalAdmob::CreateBannerView(const std::string& adUnitId,
                                                              AdmobBannerView::Size,
                                                              AdmobBannerView::Position position) {
    return std::make_shared<BannerView>(adUnitId, position);
}

void LocalAdmob::Load(AdmobFullScreenAd::Format format, const std::string& adUnitId, const AdRequest&,
                      LoadHandler done) {
    // Until done receives it, nothing but the handler holds the ad, so the capture keeps it alive
    // through the load. On failure done gets a null pointer with the error.
    const auto loading = std::make_shared<FullScreenAd>(format, adUnitId);
    loading->ad.Load(
        [loading, done](const auto& error) { error ? done(nullptr, *error) : done(loading, {}); });
}
