#pragma once

#include "native_ads/native_ad.h"

// A loaded full-screen ad. Any thread may query it. An action that fails is logged and answers false.
class NativeFull : public NativeAd, public FullScreenContentEvents {
public:
    static void Load(const std::string& adUnitId, const AdRequest& request,
                     const AdLoadCallback<NativeFull>& adLoadCallback);

    explicit NativeFull(std::shared_ptr<INativeFullClient> client = nullptr);

    // Loads the next ad into the same client. The result goes to the callback of the first Load.
    bool Reload(const std::string& adUnitId, const AdRequest& request);

    bool IsAdAvailable() const;
    bool CanShowAd() const { return IsAdAvailable(); }
    bool IsVisible() const;
    std::string GetAdUnitID() const;
    std::optional<ResponseInfo> GetResponseInfo() const;

    bool Show();
    // In milliseconds.
    bool ShowDelay(std::int64_t delay);
    void StartCountdown();
    void Hide();
    void Destroy();

    void RemoveListeners(const Referable& owner);

private:
    void RegisterAdEvents();
    std::shared_ptr<INativeFullClient> Client() const;
    bool Try(const char* failurePrefix, const std::function<void(INativeFullClient&)>& action);

    mutable std::recursive_mutex lock_;
    std::shared_ptr<INativeFullClient> client_;
    bool loading_ = false;  // only while Reload is inside the client
};
