/*
 * Sets out the calls that a game makes to LevelPlay and the signals by which it hears back. The
 * service makes an ad object for an ad unit id, and that object reports its own loading, showing
 * and clicks, while initialization and impression data are reported on the service. Loading and
 * showing return nothing, so their outcome has to be taken from the signals.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/reflect.h"
#include "engine/scene/signal.h"

enum class LevelPlayAdFormat { Banner, Interstitial, Rewarded };

struct LevelPlayAdInfo {
    std::string AdUnitId;
    std::string AdNetwork;

    std::string ToString() const { return AdUnitId + " from " + AdNetwork; }
};

// The revenue is optional so that an amount nobody reported stays apart from a reported zero. Test
// it before use.
struct LevelPlayImpressionData {
    // Empty when the network did not say.
    std::string adFormat;
    std::string adNetwork;
    std::string mediationAdUnitId;
    std::string country;
    std::string placement;
    // In US dollars.
    std::optional<double> revenue;
};

// An ad object, which is loaded again for each ad. Letting go of it destroys it.
class LevelPlayAd {
public:
    virtual ~LevelPlayAd() = default;

    virtual void LoadAd() = 0;
    virtual void ShowAd() = 0;

    // Connect before LoadAd: a banner has no query that tells later whether it has loaded.
    Signal<const LevelPlayAdInfo&> loaded;
    Signal<const std::string& /*error*/> loadFailed;
    Signal<const LevelPlayAdInfo&> displayed;
    Signal<const std::string& /*error*/> displayFailed;
    Signal<const LevelPlayAdInfo&> clicked;
};

class LevelPlayBannerAd : public LevelPlayAd {
public:
    enum class Size { Banner, Adaptive };
    enum class Position { TopCenter, BottomCenter };

    struct Config {
        Size size = Size::Banner;
        Position position = Position::BottomCenter;
        bool displayOnLoad = false;
    };

    // Only a banner can be taken away by the caller; a full-screen ad tells of its end through
    // closed.
    virtual void HideAd() = 0;
};

// An interstitial or a rewarded ad.
class LevelPlayFullScreenAd : public LevelPlayAd {
public:
    virtual bool IsAdReady() const = 0;

    // Nothing here fixes the order of rewarded and closed, so a handler of one must not count on
    // the other having come first.
    Signal<const LevelPlayAdInfo&> rewarded;
    Signal<const LevelPlayAdInfo&> closed;
    Signal<const LevelPlayAdInfo&> infoChanged;
};

REFLECT_ENUM(AdQualityInitError, NoNetworkConnection, IllegalAppKey);

class AdQualityInitCallback {
public:
    virtual ~AdQualityInitCallback() = default;

    virtual void adQualitySdkInitSuccess() = 0;
    virtual void adQualitySdkInitFailed(AdQualityInitError adQualitySdkInitError,
                                        const std::string& errorMessage) = 0;
};

// The LevelPlay mediation SDK and its ad-quality add-on. Everything here happens on the main thread.
class LevelPlayService {
public:
    virtual ~LevelPlayService() = default;

    // The outcome arrives at initSuccess or initFailed, so connect both before this call.
    virtual void Init(const std::string& appKey, const std::string& userId,
                      const std::vector<LevelPlayAdFormat>& legacyAdFormats) = 0;
    virtual void InitAdQuality(const std::string& appKey,
                               std::shared_ptr<AdQualityInitCallback> callback) = 0;
    virtual void ValidateIntegration() = 0;
    virtual void ShouldTrackNetworkState(bool track) = 0;
    virtual void OnApplicationPause(bool paused) = 0;

    virtual std::shared_ptr<LevelPlayBannerAd> CreateBannerAd(const std::string& adUnitId,
                                                              const LevelPlayBannerAd::Config& config) = 0;
    virtual std::shared_ptr<LevelPlayFullScreenAd> CreateInterstitialAd(const std::string& adUnitId) = 0;
    virtual std::shared_ptr<LevelPlayFullScreenAd> CreateRewardedAd(const std::string& adUnitId) = 0;

    Signal<> initSuccess;
    Signal<const std::string& /*error*/> initFailed;
    Signal<const LevelPlayImpressionData&> impressionDataReady;
};
