/*
 * Plays the LevelPlay ad interfaces with test ads. An ad object owns one TestAd and wires its
 * callbacks to the interface's signals when it is built, so load and show calls go down to the
 * test ad and the outcome comes back as a signal. Revenue takes another way: it is emitted on the
 * service that created the ad. Start-up answers are posted for later and depend on the network at
 * the moment they run.
 */
#include "services/local/local_level_play.h"

#include "engine/platform/device.h"
#include "services/local/local_support.h"
#include "services/local/test_ads/test_ad.h"

namespace {

constexpr float kBannerHeight = 136;
constexpr const char* kNoNetwork = "no network";

template <class Interface>
class LocalAd : public Interface {
public:
    // The paid handler keeps formatText as a bare pointer, so the text must outlive the ad; the
    // callers here pass string literals.
    LocalAd(LocalLevelPlay& sdk, TestAdFormat format, const char* formatText, const std::string& adUnitId)
        : ad_(format, "LevelPlay"), info_{adUnitId, "testnetwork"} {
        ad_.onOpened = [this] { this->displayed.Emit(info_); };
        ad_.onClicked = [this] { this->clicked.Emit(info_); };
        ad_.onShowFailed = [this](const AdError& error) { this->displayFailed.Emit(error.GetMessage()); };
        // The ad may outlive the service, so this handler is bound to sdk. The other handlers use
        // only the ad that owns them. Value is in micros: a rewarded show's 20'000 is emitted as
        // 0.02.
        ad_.onPaid = sdk.WhileAlive([this, &sdk, formatText](const AdValue& value) {
            sdk.impressionDataReady.Emit({formatText, info_.AdNetwork, info_.AdUnitId, "ZZ", "Default",
                                          static_cast<double>(value.Value) / 1'000'000});
        });
    }

    void LoadAd() override {
        ad_.Load([this](const auto& error) {
            error ? this->loadFailed.Emit(error->GetMessage()) : this->loaded.Emit(info_);
        });
    }

protected:
    TestAd ad_;
    LevelPlayAdInfo info_;
};

class BannerAd final : public LocalAd<LevelPlayBannerAd> {
public:
    BannerAd(LocalLevelPlay& sdk, const std::string& adUnitId, const Config& config)
        : LocalAd(sdk, TestAdFormat::Banner, "banner", adUnitId) {
        TestAdLayout layout;
        layout.level = config.position == Position::TopCenter ? 1 : 0;
        layout.height = kBannerHeight;
        ad_.SetLayout(layout);
        // No load has been asked for yet. The test ad remembers the wish and opens the card when a
        // load succeeds.
        if (config.displayOnLoad) ShowAd();
    }

    // The editor has a fake banner in this place.
    void ShowAd() override {
        if (!Device::IsEditor()) ad_.Show();
    }
    void HideAd() override { ad_.Hide(); }
};

class FullScreenAd final : public LocalAd<LevelPlayFullScreenAd> {
public:
    FullScreenAd(LocalLevelPlay& sdk, TestAdFormat format, const char* formatText,
                 const std::string& adUnitId)
        : LocalAd(sdk, format, formatText, adUnitId) {
        ad_.onRewarded = [this] { rewarded.Emit(info_); };
        ad_.onClosed = [this] { closed.Emit(info_); };
    }

    // Turns false as soon as a show takes the loaded ad, so each further show needs a new load.
    bool IsAdReady() const override { return ad_.IsLoaded(); }
    void ShowAd() override { ad_.Show(); }
};

}  // namespace

void LocalLevelPlay::Init(const std::string&, const std::string&, const std::vector<LevelPlayAdFormat>&) {
    AnswerLater(WhileAlive(
        [this] { Device::NetworkReachable() ? initSuccess.Emit() : initFailed.Emit(kNoNetwork); }));
}

void LocalLevelPlay::InitAdQuality(const std::string&, std::shared_ptr<AdQualityInitCallback> callback) {
    // Uses nothing of the service, so it is not bound to its lifetime; the captured pointer keeps
    // the callback alive until it is answered.
    AnswerLater([callback] {
        if (Device::NetworkReachable()) return callback->adQualitySdkInitSuccess();
        callback->adQualitySdkInitFailed(AdQualityInitError::NoNetworkConnection, kNoNetwork);
    });
}

std::shared_ptr<LevelPlayBannerAd> LocalLevelPlay::CreateBannerAd(const std::string& adUnitId,
                                                                  const LevelPlayBannerAd::Config& config) {
    return std::make_shared<BannerAd>(*this, adUnitId, config);
}

std::shared_ptr<LevelPlayFullScreenAd> LocalLevelPlay::CreateInterstitialAd(const std::string& adUnitId) {
    return std::make_shared<FullScreenAd>(*this, TestAdFormat::Interstitial, "interstitial", adUnitId);
}

std::shared_ptr<LevelPlayFullScreenAd> LocalLevelPlay::CreateRewardedAd(const std::string& adUnitId) {
    return std::make_shared<FullScreenAd>(*this, TestAdFormat::Rewarded, "rewarded_video", adUnitId);
}
