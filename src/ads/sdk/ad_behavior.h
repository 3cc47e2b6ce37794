#pragma once

#include <string>
#include <string_view>

#include "ads/sdk/ad_records.h"
#include "engine/scene/signal.h"
#include "remote/sdk_records.h"

namespace VantrelSDK::Runtime::Ad::Behaviors {

namespace Records = RemoteConfig::DataTypes;

// One ad format's state inside an adapter. Its steps come in whatever order the network reports them, and
// its times are unscaled seconds.
class AdBehavior {
public:
    virtual ~AdBehavior() = default;

    static float TimeIngame();

    // Whether an ad may be shown now; IsReady says whether there is one.
    virtual bool CanShow() const;
    virtual bool CanLoad() const;
    virtual bool CanRefresh() const { return true; }
    virtual void Refresh() {}
    virtual bool IsReady() const { return IsLoaded; }

    virtual void OnLoadStart();
    virtual void OnLoadSuccess();
    virtual void OnLoadFailed(const std::string& error);
    virtual void OnShowStart();
    virtual void OnShowSuccess();
    virtual void OnShowFailed(const std::string& error);
    virtual void OnClosed();
    virtual void OnDestroyed();
    virtual void LoadResetRetry() { LoadRetryAttempt = 0; }

    void SetOnClosedAction(Callback<bool> action);

    Records::AdsConfig AdsConfig;
    // Failed loads in a row.
    int LoadRetryAttempt = 0;
    int MaxRetryAttempt = 3;
    float LastShowTime = -1000;
    float ShowInterval = -1;
    AdState State = AdState::None;
    bool IsShowing = false;
    bool IsLoaded = false;
    // Despite its name it is called at display (true) or failure (false). It and its copies answer once.
    Callback<bool> OnClosedAction;

protected:
    // When the remove-ads purchase refuses this format: before the format's own tests and their log lines,
    // or after them.
    enum class RemoveAds { Never, First, Last };

    AdBehavior(const Records::AdsConfig& adsConfig, RemoveAds removeAds)
        : AdsConfig(adsConfig), removeAds_(removeAds) {}

    static bool IsRemoved();

    void MarkShown();
    // A log line that begins with the behaviour's name.
    std::string Line(std::string_view suffix) const;
    void Note(std::string_view suffix) const;
    std::string ClassName() const;

private:
    bool Allows(bool (AdBehavior::*test)() const) const;
    bool IsDue() const;
    bool HasAttemptsLeft() const;

    RemoveAds removeAds_;
};

class BannerBehavior : public AdBehavior {
public:
    explicit BannerBehavior(const Records::AdsConfig& adsConfig) : AdBehavior(adsConfig, RemoveAds::First) {}
};

// Paces refreshes, and loads however often loading has failed.
class NativeBannerBehavior : public AdBehavior {
public:
    explicit NativeBannerBehavior(const Records::AdsConfig& adsConfig)
        : AdBehavior(adsConfig, RemoveAds::First) {}

    bool CanLoad() const override { return !IsRemoved(); }
    bool CanRefresh() const override;
    void Refresh() override { LastRefreshTime = TimeIngame(); }
    void OnShowSuccess() override;
    void OnClosed() override;

    float LastRefreshTime = 0;
    float RefreshInterval = 10;
};

}  // namespace VantrelSDK::Runtime::Ad::Behaviors
