#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/reflect.h"
#include "engine/scene/signal.h"
#include "services/admob_types.h"

// An ad that AdMob has made. Letting go of it destroys it, which is safe inside its own events.
class AdmobAd {
public:
    virtual ~AdmobAd() = default;

    virtual ResponseInfo GetResponseInfo() const = 0;

    Signal<const AdValue&> paid;
    Signal<> impressionRecorded;
    Signal<> clicked;
    Signal<> fullScreenContentOpened;
    Signal<> fullScreenContentClosed;
};

// It is on the screen while it is both loaded and shown.
class AdmobBannerView : public AdmobAd {
public:
    // The adaptive size is as wide as the screen.
    enum class Size { Banner, AnchoredAdaptive };
    enum class Position { Top, Bottom };

    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;

    Signal<> loaded;
    Signal<const LoadAdError&> loadFailed;
};

// An interstitial, rewarded or app-open ad. It can be shown once.
class AdmobFullScreenAd : public AdmobAd {
public:
    enum class Format { Interstitial, Rewarded, AppOpen };

    virtual bool CanShowAd() const = 0;
    virtual void Show() = 0;

    Signal<> userEarnedReward;
    Signal<const AdError&> fullScreenContentFailed;
};

REFLECT_ENUM(AppState, Background, Foreground);

struct RequestConfiguration {
    std::vector<std::string> TestDeviceIds;
};

// The AdMob SDK.
class AdmobService {
public:
    // The error counts only when there is no ad.
    using LoadHandler = std::function<void(std::shared_ptr<AdmobFullScreenAd> ad, const LoadAdError& error)>;

    virtual ~AdmobService() = default;

    virtual void RaiseAdEventsOnMainThread() = 0;
    virtual void SetRequestConfiguration(const RequestConfiguration& configuration) = 0;
    virtual void Initialize(std::function<void(const std::string& status)> done) = 0;

    virtual std::shared_ptr<AdmobBannerView> CreateBannerView(const std::string& adUnitId,
                                                              AdmobBannerView::Size size,
                                                              AdmobBannerView::Position position) = 0;
    virtual void Load(AdmobFullScreenAd::Format format, const std::string& adUnitId, const AdRequest& request,
                      LoadHandler done) = 0;

    Signal<AppState> appStateChanged;
};
