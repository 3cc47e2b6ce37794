#pragma once

#include "native_ads/native_ad.h"

// What the single-id and the two-id banner have in common. Without a client every operation does nothing.
class BannerAd : public NativeAd, public FullScreenContentEvents, public AdViewEvents {
public:
    bool IsShow() const { return client_ && client_->IsShow(); }
    bool IsExpanded() const { return client_ && client_->IsExpanded(); }
    bool IsReady() const { return client_ && client_->IsReady(); }
    bool GetCloseButtonState() const { return client_ && client_->GetCloseButtonState(); }

    // A show takes effect once until the next Hide.
    bool CanShowAd() const { return client_ && canShow_; }
    void Show();
    void Show(bool isExpanded);
    void Hide();
    void Destroy();

    void SetExpanded(bool expanded);
    void SetCloseButtonEnabled(bool enabled);
    // To one of NativeBanner::Position.
    void UpdatePosition(const std::string& gravity);

    // Whether the two drive the same banner on the screen.
    bool SharesClientWith(const BannerAd& other) const { return client_ == other.client_; }
    void RemoveListeners(const Referable& owner);

    AdEvent<LoadErrorEventData> OnAdRefreshFailed;
    AdEvent<std::string> OnAdRefreshed;  // with the ad unit id

protected:
    explicit BannerAd(std::shared_ptr<IBannerClient> client);

private:
    void RegisterAdEvents();
    bool PassGate() { return client_ && std::exchange(canShow_, false); }

    std::shared_ptr<IBannerClient> client_;
    bool canShow_ = true;
};
